#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "printer/block.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {

/// A window that claims every job for `output`, without any of the library's code.
class BareReceiver {
public:
    BareReceiver();
    BareReceiver(const BareReceiver&) = delete;
    BareReceiver& operator=(const BareReceiver&) = delete;
    ~BareReceiver() { DestroyWindow(m_window); }

    std::wstring output = TestPath(L"out put.pdf");
    std::function<void(standin::Block&)> changeRecord = [](standin::Block&) {};
    std::wstring refusedEvent;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM job, LPARAM value);
    void Claim(UINT job) const;

    const std::wstring m_exchangeFolder = ExchangeFolder();
    HWND m_window;
};

}  // namespace zav::ornivex::printer::test
