// The session client library. It hands the block to session_host.exe, which plays the interactive user's session.
//
// Host script: `return N` answers N at once, `throw` throws, and `result CONVERSION FAILURE` reports that session
// result without printing. The call is the point `inject`. Journal: `block SIZE`.
#include <windows.h>

#include <cstdint>
#include <stdexcept>

#include "support/files.h"
#include "support/journal.h"
#include "support/script.h"

namespace {

using namespace standin;

constexpr const char* kName = "zavprnmsocl.dll";
constexpr const wchar_t* kFarSide = L"C:\\Program Files\\Zavitek\\Quillharbor7\\session_host.exe";
constexpr int kLowestConversionResult = -100;

enum Status { kDone, kNoInstance, kPrintOutFailed };

Status RunFarSide(std::string_view block, std::int32_t& conversionResult) {
    const ScratchFile file{L".block"};
    std::wstring commandLine = L"session_host.exe /b \"" + file.Path() + L'"';
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!WriteWholeFile(file.Path(), block) ||
        !CreateProcessW(kFarSide, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return kNoInstance;

    DWORD exitCode = 1;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    conversionResult = static_cast<std::int32_t>(exitCode);
    return conversionResult <= 0 && conversionResult >= kLowestConversionResult ? kDone : kPrintOutFailed;
}

}  // namespace

extern "C" __declspec(dllexport) int InjectPrintOutIntoInteractiveSession(const char* block, std::size_t size,
                                                                          std::int32_t result[2]) {
    Record(kName, "block " + std::to_string(size));
    const Script script = Script::ForHost(kName);
    script.Reach("inject");
    if (script.Has("throw")) throw std::runtime_error{"The session is gone"};
    if (script.Has("return")) return script.Number("return", 0);
    if (script.Has("result")) {
        for (const int index : {0, 1}) result[index] = std::stoi(script.All("result").back().at(index));
        return kDone;
    }
    result[1] = 0;
    return RunFarSide({block, size}, result[0]);
}
