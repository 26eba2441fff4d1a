// The signature library. It makes no digital ID: it records each call and answers as its script says.
#include <windows.h>

#include "support/journal.h"
#include "support/script.h"
#include "support/text.h"

namespace {

using namespace standin;

constexpr const char* kName = "zavdsign.dll";

// Both exports end here. Each text becomes one `argument` line in the order of the parameters,
// with a null pointer shown as "(null)" to tell it from an empty string. The answer is the
// script's `result`, or 0 without one.
int Answer(const std::string& call, std::initializer_list<const wchar_t*> texts, const std::string& numbers = {}) {
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(GetModuleHandleA(kName), path, MAX_PATH);
    std::string lines = "call " + call + "\nmodule " + Utf8(path);
    for (const wchar_t* text : texts) lines += "\nargument " + (text ? Utf8(text) : "(null)");
    Record(kName, lines + numbers);
    return Script::ForHost(kName).Number("result", 0);
}

}  // namespace

extern "C" __declspec(dllexport) int ZAVDCREATE(const wchar_t* text1, const wchar_t* text2, const wchar_t* text3,
                                                const wchar_t* text4, const wchar_t* text5, const wchar_t* text6,
                                                const wchar_t* text7, int keyLength, DWORD options) {
    // The two integers are formatted here and passed as `numbers`, which Answer appends after the
    // seven texts, so the lines keep the order of the parameters.
    return Answer("ZAVDCREATE", {text1, text2, text3, text4, text5, text6, text7},
                  "\nargument " + std::to_string(keyLength) + "\nargument " + std::to_string(options));
}

extern "C" __declspec(dllexport) int ZAVDEXPORT(const wchar_t* text1, const wchar_t* text2, const wchar_t* text3) {
    return Answer("ZAVDEXPORT", {text1, text2, text3});
}
