// The office suite, headless: exports one document after another for the clients of its pipe.
#include <windows.h>

#include <thread>

#include "hand_over.h"
#include "printer/print_file.h"
#include "suite_protocol.h"
#include "support/arguments.h"
#include "support/files.h"
#include "support/journal.h"
#include "support/text.h"

namespace {

using namespace standin;

// Looks for the first argument with both the prefix and the suffix and returns what lies between:
// "-accept=pipe,name=ab;urp;" has 25 characters, and without the 18 before and the 5 after "ab"
// remains.
std::wstring AcceptedPipeName() {
    constexpr std::wstring_view kBefore = L"-accept=pipe,name=", kAfter = L";urp;";
    for (const std::wstring& word : ProgramArguments()) {
        if (word.starts_with(kBefore) && word.ends_with(kAfter))
            return word.substr(kBefore.size(), word.size() - kBefore.size() - kAfter.size());
    }
    return {};
}

void RecordEnvironment() {
    for (const wchar_t* name : {L"PATH", L"UNO_TYPES"}) {
        if (const wchar_t* value = _wgetenv(name))
            Record(ProgramName(), "environment " + Utf8(name) + '=' + Utf8(value));
    }
}

bool Export(const SuiteRequest& request) {
    Record(ProgramName(), "export " + std::to_string(GetCurrentProcessId()) + ' ' + Utf8(request.input));
    const Script script = Script::FromDocument(request.input).value_or(Script::ForHost(ProgramName()));
    script.Reach("open");
    std::optional<Pages> pages = Render(request.input, Renderer::kLibreOffice);
    // The page range is applied to the finished rendering, so the whole document is rendered even
    // for a single page.
    if (pages) pages = SelectPages(*pages, request.firstPage, request.lastPage);
    if (!pages || !WriteWholeFile(request.output, pages->pdf)) return false;
    script.Reach("written");
    return true;
}

// Serves one client at a time on the single pipe instance. Each pass, including one cut short by
// continue, disconnects the client, without which the next could not connect.
void Serve(HANDLE pipe) {
    for (;; DisconnectNamedPipe(pipe)) {
        ConnectNamedPipe(pipe, nullptr);
        SuiteRequest request;
        DWORD size = 0;
        // The pipe carries whole messages, so a request of another length shows as a failed read
        // or a different size. Such a client is dropped without an answer.
        if (!ReadFile(pipe, &request, sizeof request, &size, nullptr) || size != sizeof request) continue;
        const bool exported = Export(request);
        WriteFile(pipe, &exported, sizeof exported, &size, nullptr);
        // Waits until the client has read the answer, because disconnecting discards whatever is
        // still unread.
        FlushFileBuffers(pipe);
    }
}

}  // namespace

int main() {
    Record(ProgramName(), "process " + std::to_string(GetCurrentProcessId()));
    StartHost();
    RecordEnvironment();
    const std::wstring name = AcceptedPipeName();
    if (name.empty()) return kExitBadUsage;
    CreateWindowW(L"STATIC", L"Office Suite", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const HANDLE pipe = CreateNamedPipeW(SuitePipePath(name).c_str(), PIPE_ACCESS_DUPLEX,
                                         PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE, 1, 0, 0, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) return kExitBadUsage;

    // Serve does not return, so its thread is detached and ends with the process. The main thread
    // keeps the window's messages moving until a quit message arrives.
    std::thread{Serve, pipe}.detach();
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
    ExitProcess(0);
}
