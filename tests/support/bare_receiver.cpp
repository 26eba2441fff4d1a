#include "support/bare_receiver.h"

#include <product_keys.h>

#include "printer/exchange_file.h"

namespace zav::ornivex::printer::test {

BareReceiver::BareReceiver() {
    // Registered under another module than the library's class of the same name, so that the two can take turns.
    const WNDCLASSW windowClass{
        .lpfnWndProc = Procedure, .hInstance = GetModuleHandleW(L"kernel32"), .lpszClassName = L"ZAVOrnivex7"};
    RegisterClassW(&windowClass);
    m_window =
        CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK BareReceiver::Procedure(HWND window, UINT message, WPARAM job, LPARAM value) {
    auto* self = reinterpret_cast<BareReceiver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, job, value);
    if (message == RegisterWindowMessageW((L"ZAVOrnivex7_" + self->refusedEvent).c_str())) return 0x30;
    if (message == RegisterWindowMessageW(L"ZAVOrnivex7_PrintInit")) self->Claim(static_cast<UINT>(job));
    return 0;
}

void BareReceiver::Claim(UINT job) const {
    wchar_t path[MAX_PATH]{};
    GetTempFileNameW(m_exchangeFolder.c_str(), L"ONQ", job, path);
    standin::Block record = standin::Block{ReadWholeFile(path).value()}.Scrambled(product_keys::kExchangeKey);
    record.Set(standin::job_record::kOwner, HandleToULong(m_window));
    record.Set(standin::job_record::kOutput, output);
    changeRecord(record);
    standin::WriteWholeFile(path, record.Scrambled(product_keys::kExchangeKey).bytes);
}

}  // namespace zav::ornivex::printer::test
