#include "office/server/host.h"

#include <objbase.h>

#include <thread>
#include <utility>

#include "office/server/class_factory.h"
#include "office/server/dialogs.h"
#include "office/server/dispatch.h"
#include "office/server/document.h"
#include "office/server/rendezvous.h"
#include "support/arguments.h"
#include "support/files.h"
#include "support/journal.h"
#include "support/text.h"

namespace standin::office::host {
namespace {

constexpr int kLatestVersion = 16;
/// How long a process that was told to quit stays for its last answers and for what it is printing.
constexpr ULONGLONG kGraceMs = 700;

const ApplicationTraits* application = nullptr;
const auto applicationState = std::make_shared<State>();
HWND mainWindow = nullptr;
HWND rendezvous = nullptr;
DWORD mainThread = 0;

std::string directionsText;
Script directions;
std::map<std::string, int> timesReached;

std::atomic<int> backgroundCount = 0;
bool abandoned = false;
std::optional<ULONGLONG> quitDeadline;

void ReadHostScript() {
    directionsText = ReadWholeFile(Script::HostScriptPath(ProgramName())).value_or("");
    directions = Script{directionsText};
    timesReached.clear();
}

void Obey(const std::string& point, int time) {
    const Script script = directions;  // Calls that arrive during a dialog may replace the directions.
    for (const auto& [keyword, words] : script.Directives()) {
        if (words.empty() || words[0] != point) continue;
        if (keyword == "dialog") ShowDialog(words.at(1), words.at(2));
        if (keyword == "reject" && (words.size() < 2 || time <= std::stoi(words[1])))
            throw Refusal{RPC_E_CALL_REJECTED};
        if (keyword == "fail") {
            Error error = application->general;
            if (words.size() > 1) error.number = static_cast<unsigned>(std::stoll(words[1], nullptr, 0));
            if (words.size() > 2) error.description = words[2];
            throw error;
        }
    }
}

HRESULT CreateApplication(REFCLSID, REFIID iid, void** result) {
    if (IsQuitting()) return CO_E_SERVER_STOPPING;
    if (ExposedCount() == 0) ReadHostScript();
    if (directions.Has("other-document") && OpenDocuments().empty())
        OpenDocuments().push_back(std::make_shared<Document>());
    IDispatch* dispatch = Expose(Application());
    const HRESULT outcome = dispatch->QueryInterface(iid, result);
    dispatch->Release();
    return outcome;
}

LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE) return DefWindowProcW(window, message, wParam, lParam);
    Quit();
    return 0;
}

LRESULT CALLBACK RendezvousProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
    const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    application->openFromShell({static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t)});
    return TRUE;
}

bool HandToRunningInstance(std::wstring path) {
    const HWND running = FindRendezvous(Wide(ProgramName()));
    COPYDATASTRUCT data{0, static_cast<DWORD>(path.size() * sizeof(wchar_t)), path.data()};
    return running && SendMessageW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

void OfferToClients() {
    CLSID clsid{};
    CLSIDFromProgID(application->progId, &clsid);
    IClassFactory* factory = new ClassFactory{clsid, CreateApplication};
    const std::wstring program = Wide(ProgramName());
    const std::vector<std::wstring> arguments = ProgramArguments();
    if (std::ranges::count(arguments, L"-Embedding")) {
        DWORD cookie = 0;
        CoRegisterClassObject(clsid, factory, CLSCTX_LOCAL_SERVER,
                              IsSingleInstance(program) ? REGCLS_MULTIPLEUSE : REGCLS_SINGLEUSE, &cookie);
    }
    rendezvous = OpenRendezvous(program, *factory, RendezvousProcedure);
}

bool IsDone() {
    if (quitDeadline && GetTickCount64() >= *quitDeadline) return true;
    return abandoned && backgroundCount == 0 && IsQuitting();
}

void RunMessageLoop() {
    for (MSG message; !IsDone() && GetMessageW(&message, nullptr, 0, 0) >= 0;) {
        if (message.message != WM_QUIT) {
            DispatchMessageW(&message);
            continue;
        }
        Journal("WM_QUIT");
        if (directions.Has("ignore-quit")) continue;
        Quit();
        abandoned = true;
    }
}

void StopServing() {
    DestroyWindow(std::exchange(rendezvous, nullptr));
    while (!OpenDocuments().empty()) OpenDocuments().back()->Abandon();
}

}  // namespace

int Serve(const ApplicationTraits& traits) {
    application = &traits;
    mainThread = GetCurrentThreadId();
    const std::wstring shellFile = traits.openFromShell ? SwitchValue(L"/v") : L"";
    if (!shellFile.empty() && HandToRunningInstance(shellFile)) return 0;

    ReadHostScript();
    Journal("start " + std::to_string(GetCurrentProcessId()));
    directions.Reach("start");
    ImmDisableIME(static_cast<DWORD>(-1));  // Its window would be a second top-level one.
    CoInitialize(nullptr);
    if (!directions.Has("no-window"))
        mainWindow = CreateTopLevelWindow(traits.windowClass, Wide(traits.caption), MainWindowProcedure);
    OfferToClients();
    if (!shellFile.empty()) traits.openFromShell(shellFile);

    RunMessageLoop();
    directions.Reach("end");
    Journal("end");
    // An orderly exit would wait for the threads that still print or serve.
    return TerminateProcess(GetCurrentProcess(), 0);
}

const ApplicationTraits& Traits() { return *application; }

Object Application() { return application->kind(*applicationState); }

int Version() { return directions.Number("version", kLatestVersion); }

void Journal(const std::string& line) { Record(ProgramName(), line); }

const Script& Directions() { return directions; }

void FollowDocument(const std::wstring& path) {
    const std::string text = '\n' + ReadWholeFile(path).value_or("") + '\n';
    if (text.compare(1, kScriptMark.size(), kScriptMark) != 0 || directionsText.find(text) != text.npos) return;
    directionsText += text;
    directions = Script{directionsText};
}

void Reach(const std::string& point) {
    const int time = ++timesReached[point];
    for (const std::string& name : {point, point + '#' + std::to_string(time)}) {
        directions.Reach(name);
        Obey(name, name == point ? time : 1);
    }
}

void RunInBackground(std::function<void()> work) {
    ++backgroundCount;
    std::thread{[work] {
        work();
        --backgroundCount;
        PostThreadMessageW(mainThread, WM_NULL, 0, 0);
    }}.detach();
}

void Quit() {
    if (quitDeadline) return;
    StopServing();
    quitDeadline = GetTickCount64() + kGraceMs;
    SetTimer(nullptr, 0, 50, nullptr);
}

bool IsQuitting() { return !rendezvous; }

void OnLastRelease() {
    if (application->endsWithLastReference && !directions.Has("other-document")) StopServing();
    abandoned = abandoned || IsQuitting();
    PostThreadMessageW(mainThread, WM_NULL, 0, 0);
}

Member Caption() {
    return Property("Caption", L"").Initially([] { return application->caption; }).OnPut([](const Value& caption) {
        SetWindowTextW(mainWindow, caption.Text().c_str());
    });
}

Member WindowHandle(std::string_view name) {
    return Getter(name, [] { return static_cast<int>(HandleToLong(mainWindow)); });
}

Member VersionText(const std::string& rest) {
    return Getter("Version", [rest] { return std::to_string(Version()) + rest; });
}

}  // namespace standin::office::host
