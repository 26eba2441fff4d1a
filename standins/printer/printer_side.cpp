#include "printer/printer_side.h"

#include <algorithm>
#include <sstream>

#include "printer/devmode.h"
#include "printer/exchange_file.h"
#include "printer/receivers.h"
#include "printer/security.h"
#include "printer/settings.h"
#include "support/files.h"
#include "support/journal.h"
#include "support/text.h"

namespace standin {
namespace {

using namespace job_record;

enum EndCode {
    kSuccess = 0,
    kCancelled = -3,
    kNoOwner = -4,
    kNoOutputName = -5,
    kBadSetUp = -18,
    kCannotCreateOutput = -20,
    kInvalidPdf = -21,
};

constexpr const wchar_t* kSuggestedOutput = L"Untitled.pdf";

void Note(const std::string& lines) { Record("printer", lines); }

Block FirstRecord(const PrintRequest& request) {
    const Block devMode =
        WholeDevMode(StoredLayout(kPrinterName), settings::ReadStore().value_or(settings::Defaults()));
    Block record = Block::Zeroed(kSize);
    record.bytes.replace(kDevModeOffset, devMode.bytes.size(), devMode.bytes);
    record.Set(kRecordSize, kSize);
    record.Set(kProcessId, GetCurrentProcessId());
    record.Set(kSpoolerJob, request.script.Number("spooler-job", 0));
    record.Set(kPageFrom, static_cast<std::uint32_t>(-1));
    record.Set(kPageTo, static_cast<std::uint32_t>(-1));
    record.Set(kDocumentName, request.documentName);
    record.Set(kOutput, kSuggestedOutput);
    return record;
}

/// A hint in angle brackets is a directive; any other names a side file.
void ConsumeSideFile(const std::wstring& hint) {
    if (hint.empty() || hint.starts_with(L'<')) return;
    std::istringstream file{ReadWholeFile(hint).value_or("")};
    std::string lines;
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines += "\nside " + line;
    }
    if (!lines.empty()) Note(lines.substr(1));
    DeleteFileW(hint.c_str());
}

class Job {
public:
    explicit Job(const PrintRequest& request)
        : m_request{request},
          m_script{request.script},
          m_file{m_script.Has("other-account")},
          m_record{FirstRecord(request)} {}

    int Run() {
        if (!m_file.Write(m_record)) return kBadSetUp;
        int code = Negotiate();
        if (code == kSuccess) code = PrintPages();
        m_script.Reach("before-end");
        Announce(kPrintEnd, code);
        return code;
    }

private:
    /// Lets the receivers complete the record.
    int Negotiate() {
        int code = Offer(kPrintInit);
        m_script.Reach("after-init");
        if (code == kSuccess && m_script.Has("update")) code = Offer(kPrintUpdate);
        NoteRecord();
        ConsumeSideFile(m_record.Get(kDriverHint));

        if (code != kSuccess) return code;
        if (!IsWanted() && NamedWindows().empty() && !UsesPipe()) return kNoOwner;
        return m_record.Get(kOutput).empty() ? kNoOutputName : kSuccess;
    }

    int Offer(const PrintEvent& event) {
        const bool accepted = Announce(event);
        const std::optional<Block> record = m_file.Read();
        if (!record) return kBadSetUp;
        m_record = *record;
        return accepted && !(m_record.Get(kFlags) & kRefusedFlag) ? kSuccess : kCancelled;
    }

    int PrintPages() {
        if (!Announce(kPrintStart)) return kCancelled;
        m_script.Reach("after-start");

        // The record counts pages from 0.
        const int first = std::max(PageBound(kPageFrom) + 1, 1);
        const std::optional<Pages> pages = SelectPages(m_request.pages, first, PageBound(kPageTo) + 1);
        if (!pages) return kInvalidPdf;
        for (int page = first; page < first + pages->count; ++page) {
            if (!Announce(kPageStart, page)) return kCancelled;
            m_script.Reach("page-" + std::to_string(page));
        }
        return m_script.Has("end-code") ? m_script.Number("end-code", 0) : WritePdf(pages->pdf);
    }

    int WritePdf(const std::string& pages) const {
        if (!IsWanted()) return kNoOwner;
        const std::optional<std::string> pdf = ApplySecurity(pages, Settings());
        if (!pdf) return kInvalidPdf;
        return WriteWholeFile(m_record.Get(kOutput), *pdf) ? kSuccess : kCannotCreateOutput;
    }

    /// False when a receiver refuses the job.
    bool Announce(const PrintEvent& event, std::optional<int> value = std::nullopt) {
        Note(std::string{"event "} + event.name + (value ? ' ' + std::to_string(*value) : ""));
        // Every receiver is offered the job; only those that the record then names hear of it again.
        std::vector<HWND> windows = NamedWindows();
        const bool broadcast = event.pipeCode == kPrintInit.pipeCode;
        if (broadcast && !m_script.Has("other-desktop")) windows = ReceiverWindows();

        bool answered = false, refused = false;
        const auto isRefusal = [&](std::optional<LRESULT> answer) {
            if (!answer) return false;
            answered = true;
            Note(std::string{"answer "} + event.name + ' ' + std::to_string(*answer));
            return *answer == kRefusal || *answer == kSecondRefusal;
        };
        for (const HWND window : windows)
            refused |= isRefusal(SendToWindow(window, event, m_file.Number(), value.value_or(0)));
        if (UsesPipe() || (broadcast && !answered))
            refused |= isRefusal(SendOverPipe(event, m_file.Number(), value.value_or(0)));
        return !refused;
    }

    /// The owner's window, then the watchers'.
    std::vector<HWND> NamedWindows() const {
        std::vector<HWND> windows;
        const auto add = [&](NumberField field) {
            if (m_record.Get(field) != 0) windows.push_back(static_cast<HWND>(ULongToHandle(m_record.Get(field))));
        };
        add(kOwner);
        for (std::size_t i = 0; i < kWatcherCount; ++i) add({kWatchersOffset + 4 * i});
        return windows;
    }

    void NoteRecord() const {
        std::string lines = "output " + Utf8(m_record.Get(kOutput)) + "\nhint " + Utf8(m_record.Get(kDriverHint)) +
                            "\nrange " + std::to_string(PageBound(kPageFrom)) + ' ' +
                            std::to_string(PageBound(kPageTo)) + "\nflags " + std::to_string(m_record.Get(kFlags));
        if (m_record.Get(kFlags) & kBannerFlag) lines += "\nbanner " + Utf8(m_record.Get(kBanner));
        if (const std::wstring password = m_record.Get(kDigitalIdPassword); !password.empty())
            lines += "\ndigital-id-password " + Utf8(password);
        if (const std::optional<std::wstring> title = settings::Title(Settings())) lines += "\ntitle " + Utf8(*title);
        Note(lines + '\n' + settings::Describe(Settings()));
    }

    /// Whether a receiver has claimed the job or said where its PDF is to go.
    bool IsWanted() const { return m_record.Get(kOwner) != 0 || m_record.Get(kOutput) != kSuggestedOutput; }
    bool UsesPipe() const { return m_record.Get(kPipeFlag) == 1; }
    int PageBound(NumberField field) const { return static_cast<int>(m_record.Get(field)); }
    Block Settings() const { return {m_record.bytes.substr(kSettingsOffset, settings::kSize)}; }

    const PrintRequest& m_request;
    const Script& m_script;
    ExchangeFile m_file;
    Block m_record;
};

}  // namespace

std::wstring DefaultPrinter() {
    wchar_t name[MAX_PATH]{};
    DWORD size = MAX_PATH;
    GetDefaultPrinterW(name, &size);
    return name;
}

int Print(const PrintRequest& request) {
    const std::wstring printer = request.printer.empty() ? DefaultPrinter() : request.printer;
    if (lstrcmpiW(printer.c_str(), kPrinterName) != 0) {
        Note("elsewhere " + Utf8(printer));
        return kSuccess;
    }

    Note("document " + Utf8(request.documentName));
    request.script.Reach("before-init");
    const int code = Job{request}.Run();
    Note("done " + std::to_string(code));
    request.script.Reach("after-end");
    return code;
}

}  // namespace standin
