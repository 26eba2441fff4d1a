#include "office/server/rendezvous.h"

#include <shlwapi.h>
#include <wrl/client.h>

namespace standin::office {
namespace {

using Microsoft::WRL::ComPtr;

/// Added to each byte, so that none ends the title.
constexpr wchar_t kByteOffset = 0x100;

std::wstring ClassName(const std::wstring& program) { return L"rendezvous " + program; }

ComPtr<IStream> NewStream() {
    ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    return stream;
}

}  // namespace

bool IsSingleInstance(const std::wstring& program) { return program == L"POWERPNT.EXE" || program == L"OUTLOOK.EXE"; }

HWND OpenRendezvous(const std::wstring& program, IClassFactory& factory, WNDPROC procedure) {
    const ComPtr<IStream> stream = NewStream();
    CoMarshalInterface(stream.Get(), IID_IClassFactory, &factory, MSHCTX_LOCAL, nullptr, MSHLFLAGS_TABLESTRONG);
    IStream_Reset(stream.Get());
    std::wstring title;
    for (BYTE byte; SUCCEEDED(IStream_Read(stream.Get(), &byte, 1));) title += static_cast<wchar_t>(kByteOffset + byte);

    const std::wstring className = ClassName(program);
    const WNDCLASSW windowClass{.lpfnWndProc = procedure, .lpszClassName = className.c_str()};
    RegisterClassW(&windowClass);
    return CreateWindowW(className.c_str(), title.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

HWND FindRendezvous(const std::wstring& program, DWORD processId) {
    HWND window = nullptr;
    while ((window = FindWindowExW(HWND_MESSAGE, window, ClassName(program).c_str(), nullptr))) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        // The title is set a moment after the window appears.
        wchar_t title[2];
        if ((processId == 0 || owner == processId) && InternalGetWindowText(window, title, 2) > 0) break;
    }
    return window;
}

HRESULT CreateInstanceAt(HWND rendezvous, REFIID iid, void** result) {
    wchar_t title[512]{};
    InternalGetWindowText(rendezvous, title, static_cast<int>(std::size(title)));
    const ComPtr<IStream> stream = NewStream();
    for (const wchar_t unit : std::wstring_view{title}) {
        const auto byte = static_cast<BYTE>(unit - kByteOffset);
        stream->Write(&byte, 1, nullptr);
    }
    IStream_Reset(stream.Get());

    ComPtr<IClassFactory> factory;
    const HRESULT outcome = CoUnmarshalInterface(stream.Get(), IID_PPV_ARGS(&factory));
    return FAILED(outcome) ? outcome : factory->CreateInstance(nullptr, iid, result);
}

}  // namespace standin::office
