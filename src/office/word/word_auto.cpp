/*
 * Drives one Word application and its one document through automation: settings, opening, page
 * set-up, output and quitting. The option record given to the constructor fixes the purpose,
 * printing or exporting, which later decides how the document is opened, how strictly revisions
 * are handled and how Word is told to quit. The application settings belong before
 * WordOpenDocument, because the macro settings act on documents opened afterwards. Page set-up and
 * output work on m_document, so they need a successful open first. Steps that Word may refuse run
 * in Attempt or ValueOr, which turn the failure into an answer.
 */
#include "office/word/word_auto.h"

#include <algorithm>
#include <string_view>

#include "core/errors.h"
#include "core/scope_exit.h"
#include "office/word/structure_records.h"
#include "printer/default_printer_scope.h"
#include "system/files.h"

namespace zav::ornivex::printer {
namespace {

// Major version numbers, to be compared with GetVersion. Word 2010 uses the same number, 14, for
// its compatibility mode, so kWord2010 serves for both.
constexpr int kWord2000 = 9, kWord2002 = 10, kWord2003 = 11, kWord2007 = 12, kWord2010 = 14;
constexpr int kWrongPasswordError = 5408;
constexpr double kTwipsPerInch = 1440;

// Word's own constants.
constexpr int wdAlertsNone = 0;
constexpr int wdDoNotSaveChanges = 0;
constexpr int wdOriginalDocumentFormat = 1;
constexpr int wdFormatXMLDocument = 12;
constexpr int wdPrintView = 3;
constexpr int wdBalloonRevisions = 0, wdInLineRevisions = 1;
constexpr int wdOrientLandscape = 1;
constexpr int wdPrintAllDocument = 0, wdPrintFromTo = 3;
constexpr int wdExportFormatPDF = 17, wdExportFormatXPS = 18;
constexpr int wdExportOptimizeForPrint = 0, wdExportOptimizeForOnScreen = 1;
constexpr int wdExportAllDocument = 0, wdExportFromTo = 3;
constexpr int wdExportDocumentContent = 0, wdExportDocumentWithMarkup = 7;

// Word names its printer with the port after a word of its language, as in "PDF on Ne00:". A printer whose name merely
// begins with the same text is another: "PDF Pro on Ne01:".
bool NamesPrinter(std::wstring_view active, std::wstring_view printer) {
    if (!active.starts_with(printer)) return false;
    const std::wstring_view rest = active.substr(printer.size());
    if (rest.empty()) return true;
    const std::size_t portStart = rest.rfind(L' ');
    // For the printer "PDF" and the active name "PDF on Ne00:", the rest is " on Ne00:" and its
    // last space is at 3, which gives the word "on" and the port "Ne00:". A last space at 0 or 1
    // leaves no room for a word.
    if (!rest.starts_with(L' ') || portStart < 2) return false;
    const std::wstring_view word = rest.substr(1, portStart - 1), port = rest.substr(portStart + 1);
    // With "PDF Pro on Ne01:" the word would be "Pro on"; the space in it shows that the printer's
    // name goes on.
    return word.find(L' ') == word.npos && port.size() > 1 && port.ends_with(L':');
}

}  // namespace

WordAuto::WordAuto(const _t_WordOption& option, CWordPrintMonitor& monitor)
    : OfficeAuto{kWord},
      m_purpose{Purpose::kPrint},
      m_settings{option},
      m_withRevisions{option.PrintRevisions != 0},
      m_monitor{monitor} {}

WordAuto::WordAuto(const _t_WordOptionEx& option, CWordPrintMonitor& monitor)
    : OfficeAuto{kWord},
      m_purpose{Purpose::kExport},
      m_settings{option},
      m_withRevisions{option.IncludeDocumentMarkups != 0},
      m_monitor{monitor} {}

// The application.

void WordAuto::ApplyApplicationSettings() {
    m_application.Put(L"Visible", false);
    m_application.Put(L"DisplayAlerts", wdAlertsNone);
    // Older versions lack these properties, and a failed Put would end the settings here, so the
    // version is asked first.
    if (GetVersion() >= kWord2000) m_application.Put(L"FeatureInstall", msoFeatureInstallNone);
    if (GetVersion() >= kWord2002) SetAutomationSecurity(m_settings.enableAutoMacros);
    // The answer is ignored: a Word that refuses this call keeps the settings made above.
    WordDisableAutoMacros(!m_settings.enableAutoMacros);
}

bool WordAuto::WordDisableAutoMacros(bool disable) const {
    // The old WordBasic interface takes numbers: this passes 1 or 0, whereas an automation boolean
    // would pass -1 for true.
    return Attempt([&] { m_application.Get(L"WordBasic").Do(L"DisableAutoMacros", std::int16_t{disable}); });
}

bool WordAuto::WordSelectPrinter(const std::wstring& printerName) const {
    const auto isSelected = [&] { return NamesPrinter(m_application.Get(L"ActivePrinter").AsText(), printerName); };
    return ValueOr(false, [&] {
        // A Word that has been given no printer follows the default one, which may be another job's loan.
        if (isSelected() && !IsDefaultPrinter(printerName)) return true;
        // Putting ActivePrinter would also change the user's default printer; this command can be
        // told not to.
        m_application.Get(L"WordBasic")
            .DoNamed(L"FilePrintSetup", {{L"Printer", printerName}, {L"DoNotSetAsSysDefault", std::int16_t{1}}});
        // Asked again, because a call that raised no error does not prove that the printer was
        // changed.
        return isSelected();
    });
}

void WordAuto::Quit(const HostProcess& process) {
    // Cleared only once DiscardDocument has returned. If Close throws, it stays true and marks a
    // Word that still has the file open.
    bool holdsDocument = static_cast<bool>(m_document);
    const auto close = [&] {
        DiscardDocument();
        holdsDocument = false;
    };
    // When CloseDocument answers false, Word is let go without being told to quit, and its process
    // is left alone.
    if (!CloseDocument(close, L"Documents")) return m_application.Release();

    const Variant format = m_purpose == Purpose::kPrint ? Variant{wdOriginalDocumentFormat} : Variant::Missing();
    const bool quits =
        Attempt([&] { m_application.Do(L"Quit", Variant::Int(wdDoNotSaveChanges), format, Variant::Missing()); });
    m_application.Release();

    // Word ends in its own time, and until then the file of a document that it would not close cannot be deleted.
    if (process.owned && (holdsDocument || !quits)) {
        // Only an owned process is stopped, and only if it kept the document or refused to quit.
        // In the other cases its dialogs are cleared, provided that its id is known.
        process.program.StopHostProcess(process.id);
    } else if (process.id != 0) {
        process.program.ClearDialogs(process.id);
    }
}

// The document.

bool WordAuto::WordOpenDocument(const std::wstring& path, prnConversionResult& result) {
    // Set in advance, so that each return of false has a reason. It is not reset on success, so
    // `result` means something only when the answer is false.
    result = prnConversionCannotOpenInput;
    if (GetVersion() < kWord2000) return false;
    try {
        m_document = CallOpen(path, m_settings.openAndRepair && GetVersion() >= kWord2002);
        // Opening a document can bring up Word's window, although ApplyApplicationSettings hid it.
        if (m_document && m_application.Get(L"Visible").AsBool()) m_application.Put(L"Visible", false);
        return static_cast<bool>(m_document);
    } catch (const ComError& error) {
        // Then the watch has ended Word, and its end says why.
        if (!m_monitor.IsWatching()) throw;
        if (error.Number() == kWrongPasswordError) result = prnConversionPasswordProtected;
        return false;
    }
}

AutomationObject WordAuto::CallOpen(const std::wstring& path, bool repair) const {
    // The watch has to be on before the call, which does not return while Word shows a dialog. The
    // scope exit turns it off after an error too.
    m_monitor.EnableDialogWatch(repair);
    const ScopeExit endDialogWatch{[this] { m_monitor.EnableDialogWatch(false); }};

    const int version = GetVersion();
    const wchar_t* method = version >= kWord2007 && m_purpose == Purpose::kPrint ? L"OpenNoRepairDialog" : L"Open";
    // Given a wrong password, Word fails with kWrongPasswordError instead of asking for one in a
    // dialog. A document without a password opens regardless of the dummy.
    const Variant password = m_settings.password.empty() ? kDummyPassword : m_settings.password.c_str();
    const Variant none = Variant::Missing();
    const bool confirmConversions = false, addToRecentFiles = false, revert = false;
    // Before Word 2003 the setting is passed over and the document is opened for writing.
    const bool readOnly = m_settings.readOnly && version >= kWord2003;

    // Each version added arguments after the twelve of Word 2000.
    const auto open = [&](const auto&... added) {
        return m_application.Get(L"Documents")
            .Call(method, path, confirmConversions, readOnly, addToRecentFiles, password, password, revert, password,
                  password, none, none, none, added...);
    };
    // The arguments go by position, so their number must match the version: 16 from Word 2003 on,
    // 15 for Word 2002 and 12 for Word 2000, which has no repair argument.
    if (version >= kWord2003) return open(repair, none, none, none);
    return version == kWord2002 ? open(repair, none, none) : open();
}

void WordAuto::DiscardDocument() {
    // If this throws, the reference is not released and m_document still stands for an open
    // document.
    m_document.Do(L"Close", wdDoNotSaveChanges);
    m_document.Release();
}

bool WordAuto::CanUpgradeDocument() const {
    // The version is tested first, as older ones do not have CompatibilityMode. A document in mode
    // 12 can be upgraded, one in mode 14 or 15 cannot; if Word gives no answer, neither can it.
    return GetVersion() >= kWord2010 &&
           ValueOr(false, [this] { return m_document.Get(L"CompatibilityMode").AsLong() < kWord2010; });
}

std::wstring WordAuto::WordSaveDocxCopy(const std::wstring& path) const {
    const Variant none = Variant::Missing();
    const bool addToRecentFiles = false;
    const int compatibilityMode = kWord2010;
    // The compatibility mode is the seventeenth argument, hence the row of missing ones.
    // Afterwards the open document is the copy, and later changes no longer concern the file it
    // was opened from.
    m_document.Do(L"SaveAs2", path, wdFormatXMLDocument, none, none, addToRecentFiles, none, none, none, none, none,
                  none, none, none, none, none, none, compatibilityMode);
    // Only the file name is taken from Word, for an extension it may have added; the folder stays
    // as the caller wrote it. If the name cannot be read, the path is returned unchanged.
    return ValueOr(path, [&] { return FolderOf(path) + FileNameOf(m_document.Get(L"FullName").AsText()); });
}

// The page set-up.

void WordAuto::Repaginate() const {
    Attempt([this] { m_document.Do(L"Repaginate"); });
}

// Can throw, so callers use it within Attempt.
AutomationObject WordAuto::View() const { return m_document.Get(L"ActiveWindow").Get(L"View"); }

bool WordAuto::WordApplyPageSetup() const {
    Attempt([this] { View().Put(L"Type", wdPrintView); });
    // Printing goes on even if the revisions cannot be shown. For an export, a revision mode that
    // Word refuses ends the set-up with false, before paper and margins are touched.
    if (m_withRevisions && m_purpose == Purpose::kPrint && ShowRevisions(true)) ApplyRevisionMode();
    if (m_withRevisions && m_purpose == Purpose::kExport && !ApplyRevisionMode()) return false;
    return Attempt([this] { ApplyPaperAndMargins(); });
}

bool WordAuto::ShowRevisions(bool show) const {
    return Attempt([&] {
        for (const wchar_t* property : {L"ShowRevisions", L"PrintRevisions"}) {
            if (m_document.Get(property).AsBool() != show) m_document.Put(property, show);
        }
    });
}

bool WordAuto::ApplyRevisionMode() const {
    const prnRevisionMode mode = m_settings.revisionMode;
    // True stands for "nothing to do" here, so an export with an older Word or without a chosen
    // mode does not fail.
    if (GetVersion() < kWord2003 || (mode != prnRevisionsInLine && mode != prnRevisionsInBalloons)) return true;
    return Attempt(
        [&] { View().Put(L"RevisionsMode", mode == prnRevisionsInLine ? wdInLineRevisions : wdBalloonRevisions); });
}

void WordAuto::ApplyPaperAndMargins() const {
    AutomationObject pageSetup;
    const auto put = [&](const wchar_t* property, const Variant& value) {
        // Fetched at the first value to put, so a job that changes nothing does not ask for it.
        if (!pageSetup) pageSetup = m_document.Get(L"PageSetup");
        pageSetup.Put(property, value);
    };
    const auto putLength = [&](const wchar_t* property, double inches) {
        // Word's unit conversions fail when they are invoked as a property too.
        put(property, m_application.Call(L"InchesToPoints", static_cast<float>(inches)));
    };

    // The library numbers papers and orientations as Word does.
    if (m_settings.paper == prnMsoPaperCustom) {
        putLength(L"PageWidth", m_settings.pageWidth);
        putLength(L"PageHeight", m_settings.pageHeight);
    } else if (m_settings.paper >= prnMsoPaper10x14 && m_settings.paper < prnMsoPaperCustom) {
        // Any other value, below the first paper or above the custom one, keeps the document's own
        // paper.
        put(L"PaperSize", m_settings.paper);
    }
    // The order matters: when the orientation changes, Word exchanges width and height and turns
    // the margins with them, so margins put earlier would end up on other sides.
    if (m_settings.orientation == prnOrientationPortrait || m_settings.orientation == prnOrientationLandscape)
        put(L"Orientation", m_settings.orientation);
    for (const auto& [property, inches] : m_settings.margins) {
        // A negative margin keeps the document's own, while 0 is a real margin and is put.
        if (inches >= 0) putLength(property, inches);
    }
}

bool WordAuto::WordMarginsFitPaper(PaperSides paper) const {
    const auto fits = [&](const AutomationObject& owner) {
        const AutomationObject pageSetup = owner.Get(L"PageSetup");
        // A section without a page set-up has nothing to check and counts as fitting.
        return !pageSetup || WordSectionMarginsFit(ReadLayout(pageSetup), paper);
    };
    return ValueOr(true, [&] {
        const AutomationObject sections = m_document.Get(L"Sections");
        // One section that does not fit decides for the whole document. Without a collection of
        // sections, the document's own page set-up is checked instead.
        return sections ? std::ranges::all_of(sections.Items(), fits) : fits(m_document);
    });
}

SectionLayout WordAuto::ReadLayout(const AutomationObject& pageSetup) const {
    const auto flag = [&](const wchar_t* property) { return pageSetup.Get(property).AsBool(); };
    // Word gives lengths in points, 72 to the inch: a page 8.5 inches wide reads as 612.
    const auto points = [&](const wchar_t* property) { return static_cast<float>(pageSetup.Get(property).AsDouble()); };
    return {
        .bookFold = GetVersion() >= kWord2002 && flag(L"BookFoldPrinting"),
        .twoPagesOnOne = flag(L"TwoPagesOnOne"),
        .mirrorMargins = flag(L"MirrorMargins"),
        .landscape = pageSetup.Get(L"Orientation").AsLong() == wdOrientLandscape,
        .gutterOnTop = flag(L"GutterOnTop"),
        .gutter = points(L"Gutter"),
        .topMargin = points(L"TopMargin"),
        .bottomMargin = points(L"BottomMargin"),
        .leftMargin = points(L"LeftMargin"),
        .rightMargin = points(L"RightMargin"),
        .pageWidth = points(L"PageWidth"),
        .pageHeight = points(L"PageHeight"),
    };
}

// The output.

long WordAuto::PageCount() const { return InformationOf(m_document.Get(L"Content"), RangeInformation::kPageCount); }

OfficePageRange WordAuto::ClosedRange(OfficePageRange pages) const {
    // Counting pages can make Word lay out the whole document, so it is asked only when the upper
    // bound is open. For pages from 3 in a document of 10, ClosedBy gets 1 and 10.
    return pages.ClosedBy(1, pages.to > 0 ? pages.to : PageCount());
}

void WordAuto::PrintOut(OfficePageRange pages, bool inBackground, std::optional<PaperSides> scaleTo) const {
    const Variant none = Variant::Missing();
    // Settled before the range is closed, and used below for both the range type and the page
    // arguments.
    const bool whole = pages.IsWholeDocument();
    if (!whole) pages = ClosedRange(pages);
    // Word takes these bounds as text, unlike those of ExportAsFixedFormat.
    const auto page = [&](long number) { return whole ? none : Variant{std::to_wstring(number)}; };
    // The paper to scale to is given in twips: 8.5 by 11 inches becomes 12240 by 15840. The width
    // is the shorter side, whatever the orientation.
    const Variant zoomWidth = scaleTo ? Variant{scaleTo->shorter * kTwipsPerInch} : none;
    const Variant zoomHeight = scaleTo ? Variant{scaleTo->longer * kTwipsPerInch} : none;
    m_document.Do(L"PrintOut", inBackground, none, whole ? wdPrintAllDocument : wdPrintFromTo, none, page(pages.from),
                  page(pages.to), none, none, none, none, none, none, none, none, none, none, zoomWidth, zoomHeight);
}

void WordAuto::Export(const std::wstring& output, OfficePageRange pages, const _t_WordOptionEx& option) const {
    const bool pdf = option.NativeOfficePDF != 0;
    const int format = pdf ? wdExportFormatPDF : wdExportFormatXPS;
    const int optimizeFor = option.OptimizeForScreen ? wdExportOptimizeForOnScreen : wdExportOptimizeForPrint;
    const int range = pages.IsWholeDocument() ? wdExportAllDocument : wdExportFromTo;
    if (range == wdExportFromTo) pages = ClosedRange(pages);
    const int item = option.IncludeDocumentMarkups ? wdExportDocumentWithMarkup : wdExportDocumentContent;
    // These two values are passed to Word as they are; any other value exports no bookmarks.
    const bool withBookmarks =
        option.ConvertBookmarks == prnBookmarksFromHeadings || option.ConvertBookmarks == prnBookmarksFromDocument;
    const int bookmarks = withBookmarks ? option.ConvertBookmarks : prnBookmarksNone;
    const bool openAfterExport = false, keepRightsManagement = false;

    // Structure tags and PDF/A exist only for PDF, so an XPS export gets false for both, whatever
    // the options say. For a whole document the bounds are passed unclosed, as Word reads them
    // only for a from-to range.
    m_document.Do(L"ExportAsFixedFormat", output, format, openAfterExport, optimizeFor, range, pages.from, pages.to,
                  item, option.IncludeDocProps != 0, keepRightsManagement, bookmarks,
                  pdf && option.NativeOfficeDocStructureTags, option.BitmapNonEmbeddableFonts != 0,
                  pdf && option.NativeOfficeStandardPDFA, Variant::Missing());
}

}  // namespace zav::ornivex::printer
