#pragma once

#include <zavprnlib/word_print_job_ex.h>

#include <optional>

#include "core/text.h"
#include "office/office_flow.h"
#include "office/word/margin_fit.h"
#include "office/word/word_print_monitor.h"

namespace zav::ornivex::printer {

inline constexpr OfficeProduct kWord{L"Word.Application", L"Microsoft Word", L"WINWORD.EXE", L"Winword.exe",
                                     CLSCTX_SERVER};

/// What the option records for printing and for exporting have in common.
struct WordSettings {
    template <class Option>
    explicit WordSettings(const Option& option)
        : password{FieldText(option.DocumentPassword)},
          enableAutoMacros{option.EnableAutoMacros != 0},
          openAndRepair{option.OpenAndRepair != 0},
          readOnly{option.ReadOnly != 0},
          revisionMode{option.RevisionMode},
          paper{option.PaperSize},
          orientation{option.PaperOrientation},
          pageWidth{option.PageWidth},
          pageHeight{option.PageHeight},
          margins{{L"LeftMargin", option.MarginLeft},
                  {L"TopMargin", option.MarginTop},
                  {L"RightMargin", option.MarginRight},
                  {L"BottomMargin", option.MarginBottom}} {}

    struct Margin {
        const wchar_t* property;
        double inches;
    };

    std::wstring password;
    bool enableAutoMacros;
    bool openAndRepair;
    bool readOnly;
    prnRevisionMode revisionMode;
    prnMsoPaperSize paper;
    prnPaperOrientation orientation;
    double pageWidth;
    double pageHeight;
    Margin margins[4];
};

/// Microsoft Word with one document. Operations that answer with a bool do not throw.
class WordAuto : public OfficeAuto {
public:
    WordAuto(const _t_WordOption& option, CWordPrintMonitor& monitor);
    WordAuto(const _t_WordOptionEx& option, CWordPrintMonitor& monitor);

    OwnerTest GetOwnerTest(Purpose) const override { return OwnerTest::kCaption; }
    void ApplyApplicationSettings() override;
    void Quit(const HostProcess& process) override;

    /// Leaves the user's default printer as it is.
    bool WordSelectPrinter(const std::wstring& printerName) const;

    /// When this fails, `result` says why.
    bool WordOpenDocument(const std::wstring& path, prnConversionResult& result);
    const AutomationObject& Document() const { return m_document; }
    /// Closes the document without saving it.
    void DiscardDocument();

    /// Whether the document is in an older form than that of Word 2010, and this Word can save it in that.
    bool CanUpgradeDocument() const;
    /// Makes the document a file in the form of Word 2010. Gives its path, to which Word may have added an extension.
    std::wstring WordSaveDocxCopy(const std::wstring& path) const;

    void Repaginate() const;
    /// Gives the document the job's view of revisions, paper, orientation and margins.
    bool WordApplyPageSetup() const;
    bool ShowRevisions(bool show) const;
    /// True also when Word cannot tell.
    bool WordMarginsFitPaper(PaperSides paper) const;

    void PrintOut(OfficePageRange pages, bool inBackground, std::optional<PaperSides> scaleTo) const;
    void Export(const std::wstring& output, OfficePageRange pages, const _t_WordOptionEx& option) const;
    /// As the document is laid out now.
    long PageCount() const;

private:
    bool WordDisableAutoMacros(bool disable) const;
    AutomationObject CallOpen(const std::wstring& path, bool repair) const;
    AutomationObject View() const;
    bool ApplyRevisionMode() const;
    void ApplyPaperAndMargins() const;
    SectionLayout ReadLayout(const AutomationObject& pageSetup) const;
    /// A from-to range with both bounds, as Word takes it: it has no value for an open bound.
    OfficePageRange ClosedRange(OfficePageRange pages) const;

    const Purpose m_purpose;
    const WordSettings m_settings;
    const bool m_withRevisions;
    CWordPrintMonitor& m_monitor;
};

}  // namespace zav::ornivex::printer
