// Has the soffice that listens on the pipe after /p export /i to /o, as the block after /s says.
#include <windows.h>

#include "hand_over.h"
#include "printer/print_file.h"
#include "suite_protocol.h"
#include "support/arguments.h"

namespace {

using namespace standin;
using enum HandOverField::Type;

constexpr std::size_t kBlockSize = 64;
// The four named fields steer the export in main; the others are only recorded.
constexpr HandOverField kTimeout{"timeout", 0, kNumber}, kRange{"range", 4, kByte};
constexpr HandOverField kFirst{"first", 8, kNumber}, kLast{"last", 12, kNumber};
constexpr HandOverField kFields[] = {
    kTimeout,
    kRange,
    kFirst,
    kLast,
    {"lossless", 16, kByte},
    {"quality", 20, kNumber},
    {"downsize", 24, kByte},
    {"dpi", 28, kNumber},
    {"pdfa", 32, kNumber},
    {"tags", 36, kByte},
    {"forms", 37, kByte},
    {"one", 40, kNumber},
    {"zero", 44, kByte},
    {"bookmarks", 45, kByte},
    {"notes", 46, kByte},
    {"skip", 47, kByte},
    {"panel", 48, kNumber},
    {"zoom", 52, kNumber},
    {"layout", 56, kNumber},
    {"menu", 60, kByte},
    {"tools", 61, kByte},
    {"controls", 62, kByte},
};

bool AwaitPipe(const std::wstring& pipe, DWORD timeout) {
    // WaitNamedPipeW fails at once while no such pipe exists, so the pause keeps the loop from
    // spinning while the suite starts. A timeout of 0 waits without limit. The time is checked
    // only after a failed try, so the wait can run somewhat over it.
    for (const ULONGLONG start = GetTickCount64(); !WaitNamedPipeW(pipe.c_str(), 100); Sleep(10)) {
        if (timeout != 0 && GetTickCount64() - start >= timeout) return false;
    }
    return true;
}

}  // namespace

int main() {
    StartHost();
    const std::optional<Block> block = ReadHandOver(kBlockSize);
    if (!block) return kExitBadUsage;
    RecordHandOver(*block, kFields);

    SuiteRequest request{};
    // Copies at most MAX_PATH - 1 characters and the closing null, so a longer path is cut off.
    lstrcpynW(request.input, SwitchValue(L"/i").c_str(), MAX_PATH);
    lstrcpynW(request.output, SwitchValue(L"/o").c_str(), MAX_PATH);
    // Without a range both page numbers stay 0 from the initialisation.
    if (ValueAt<bool>(*block, kRange.offset)) {
        request.firstPage = ValueAt<int>(*block, kFirst.offset);
        request.lastPage = ValueAt<int>(*block, kLast.offset);
    }

    const std::wstring pipe = SuitePipePath(SwitchValue(L"/p"));
    bool exported = false;
    DWORD size = 0;
    // The timeout covers only the wait for the pipe, not the export. Another client may take the
    // pipe after that wait, so the call itself waits for it again. If either step fails, the
    // result stays false and the exit code is 1.
    if (AwaitPipe(pipe, ValueAt<DWORD>(*block, kTimeout.offset)))
        CallNamedPipeW(pipe.c_str(), &request, sizeof request, &exported, sizeof exported, &size, NMPWAIT_WAIT_FOREVER);
    return exported ? 0 : 1;
}
