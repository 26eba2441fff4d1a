#include "office/word/word_converter.h"

#include "framework/watched_steps.h"
#include "office/word/margin_warning_hook.h"
#include "office/word/structure_file.h"
#include "office/word/word_auto.h"
#include "printer/dev_mode.h"
#include "system/com_error.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer {
namespace {

// What Word raises for a page range that begins past the document's end.
constexpr int kValueOutOfRangeError = 4608;

_t_WordOption WordOptionsOf(const CConversionInfo& request) {
    auto option = OptionsOrDefaults<_t_WordOption>(request);
    // Pages are scaled only for a client that has a say in it.
    if (!OptionsOf<_t_WordOption>(request)) option.FitInvalidMargins = 0;
    return option;
}

PaperSides GetPrinterPaperInches(const wchar_t* printerName) {
    DEVMODEW devMode{};
    if (!ReadPrinterDevMode(printerName, devMode)) return {};
    const double width = GetDevModePageWidth(devMode), height = GetDevModePageHeight(devMode);
    return {std::min(width, height), std::max(width, height)};
}

// The steps of one conversion. Those that take `result` leave their code in it and answer false when they fail.
class WordPrint {
public:
    WordPrint(CWordConverter& converter, CWordPrintMonitor& monitor, CConversionInfo& request)
        : m_converter{converter}, m_monitor{monitor}, m_request{request} {}

    prnConversionResult Run() {
        const prnConversionResult outcome = m_flow.Run([this](prnConversionResult& result) { TakeSteps(result); });
        if (outcome == prnConversionSuccess) m_structureFile.Release();
        return outcome;
    }

private:
    void TakeSteps(prnConversionResult& result) {
        result = prnConversionCannotSetPrinter;
        if (!m_word.WordSelectPrinter(PrinterNameOf(m_request))) return;
        if (!m_flow.Input().Prepare(result) || !Open(result)) return;
        if (m_option.HighQualityModeForGraphics && m_word.CanUpgradeDocument()) UpgradeDocument();
        if (!LayOut(result)) return;
        if (!m_option.PrintRevisions) m_word.ShowRevisions(false);

        // The structure file describes the document as it then prints: laid out with the revisions that print, and
        // with the tables of contents that the extraction updates. What else it changes is only seen on screen.
        if (m_option.LinkFlags != 0 && m_monitor.IsWatching() && !ExtractWordLinks(result)) return;

        result = prnConversionError;
        result = Print();
    }

    bool Open(prnConversionResult& result) { return m_word.WordOpenDocument(m_flow.Input().Path(), result); }

    // Where this fails, the document is printed as it is.
    void UpgradeDocument() {
        std::wstring copy;
        if (!m_converter.MakeTempCopyOfInputPlain(m_request.GetInputFile(), copy, true)) return;
        if (Attempt([&] { m_flow.Input().ReplaceWith(m_word.WordSaveDocxCopy(copy)); })) return;
        const bool folderHoldsInput = m_request.GetMakeTempCopyOfInput();
        CPDFConverter::RemoveTempFile(copy, !folderHoldsInput);
    }

    bool LayOut(prnConversionResult& result) {
        m_word.Repaginate();
        result = prnConversionCannotChangeDocumentSetting;
        return m_word.WordApplyPageSetup();
    }

    bool ExtractWordLinks(prnConversionResult& result) {
        result = prnConversionCannotCreateTempData;
        m_structureFile.Reset(CreateTempFile(L"ZAM"));
        if (m_structureFile.Path().empty()) return false;

        result = prnConversionAddInUnknownError;
        if (!WriteStructureFileInOwnTime()) {
            const bool timedOut = m_monitor.GetResult() == prnConversionInitTimeout;
            result = timedOut ? prnConversionAddInTimeout : prnConversionAddInError;
            return false;
        }
        m_request.SetDriverHint(m_structureFile.Path().c_str());
        return true;
    }

    // The extraction has a time-out of its own, and uses up nothing of the time allowed for starting the print job.
    bool WriteStructureFileInOwnTime() {
        const DWORD limit = m_monitor.GetInitializationTimeout();
        const Stopwatch extraction;
        m_flow.LimitWaitTo(m_option.AddInTimeout);
        const bool written = ValueOr(false, [this] {
            return WriteWordStructureFile(m_word.Document(), m_structureFile.Path(), m_option.LinkFlags,
                                          FieldText(m_option.BookmarkDepth)) == StructureFileStatus::kDone;
        });
        m_monitor.SetInitializationTimeout(limit != 0 ? limit + extraction.Elapsed() : 0);
        return written;
    }

    prnConversionResult Print() {
        if (m_option.LinkFlags != 0) {
            // The structure file describes every page.
            m_request.SetPageFrom(-1);
            m_request.SetPageTo(-1);
        }
        const OfficePageRange pages = m_flow.TakePageRange();
        const std::optional<PaperSides> scaleTo = PaperToScaleTo();

        const MarginWarningHook hook{m_monitor.GetProcessId()};
        try {
            m_word.PrintOut(pages, m_option.PrintInBackground != 0, scaleTo);
        } catch (const ComError& error) {
            if (pages.IsWholeDocument() || error.Number() != kValueOutOfRangeError) throw;
            // Word lives on, and has printed nothing: the job asked for pages that the document does not have.
            m_converter.SetRefusedPageRange();
            return prnConversionError;
        }
        return AwaitPrintJob(m_monitor);
    }

    std::optional<PaperSides> PaperToScaleTo() const {
        if (!m_option.FitInvalidMargins) return std::nullopt;
        const PaperSides paper = GetPrinterPaperInches(PrinterNameOf(m_request));
        return m_word.WordMarginsFitPaper(paper) ? std::nullopt : std::optional{paper};
    }

    CWordConverter& m_converter;
    CWordPrintMonitor& m_monitor;
    CConversionInfo& m_request;
    const _t_WordOption m_option = WordOptionsOf(m_request);
    WordAuto m_word{m_option, m_monitor};
    OfficePrintFlow m_flow{m_converter, m_request, m_word};
    TempFileGuard m_structureFile;
};

}  // namespace

CWordConverter::CWordConverter() : HostedConverter{kWord.FindHost()} {}

prnConversionResult CWordConverter::Convert(CConversionInfo* request) {
    return WordPrint{*this, m_monitor, *request}.Run();
}

}  // namespace zav::ornivex::printer
