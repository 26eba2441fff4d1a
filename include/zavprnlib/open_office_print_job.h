#pragma once

#include "print_job.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API _t_OpenOfficeOption {
    _t_OpenOfficeOption();
    _t_OpenOfficeOption(const _t_OpenOfficeOption&);
    _t_OpenOfficeOption& operator=(const _t_OpenOfficeOption&);

    std::int32_t ConvertBookmarks = 0;
    std::int32_t ProduceDocStructureTags = 0;
    std::int32_t ConvertFormFields = 0;
    std::int32_t ConvertNotes = 0;
    std::int32_t SkipEmptyPages = 0;
    std::int32_t ProcessPooling = 1;
};

static_assert(sizeof(_t_OpenOfficeOption) == 24);

/// Has OpenOffice export a document. Nothing is printed, so the job's listener hears no events; printer monitors do.
///
/// Converting adds the suite's folders to the process's PATH, and may set UNO_TYPES.
class ZAVPRN_API COpenOfficePrintJob : public CPrintJob {
public:
    explicit COpenOfficePrintJob(const ZAVPRODUCTINFO* productInfo);
    COpenOfficePrintJob(const COpenOfficePrintJob& other);
    COpenOfficePrintJob& operator=(const COpenOfficePrintJob& other);
    ~COpenOfficePrintJob() override;

    /// The options of the export; all are off by default.
    int Get_ConvertBookmarks() const;
    void Set_ConvertBookmarks(int on);
    int Get_ProduceDocStructureTags() const;
    void Set_ProduceDocStructureTags(int on);
    int Get_ConvertFormFields() const;
    void Set_ConvertFormFields(int on);
    int Get_ConvertNotes() const;
    void Set_ConvertNotes(int on);
    int Get_SkipEmptyPages() const;
    void Set_SkipEmptyPages(int on);

    /// Whether `soffice` comes from the pool that all processes using the library share (the default), or is started
    /// for this conversion alone.
    int Get_ProcessPooling() const;
    void Set_ProcessPooling(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    _t_OpenOfficeOption m_option;
};

/// Has the running `soffice` that listens on `pipeName` export `input`, and applies the PDF settings to `output`.
/// Null `options` stands for the defaults. `result` becomes prnConversionSuccess, prnConversionFileTimeout when the
/// request's file time-out runs out, or prnConversionError.
ZAVPRN_API void OpenOfficeExportDocument(const std::wstring& input, const std::wstring& output,
                                         const std::wstring& pipeName, const CConversionInfo* request,
                                         const CPDFSetting* setting, const _t_OpenOfficeOption* options,
                                         const std::wstring& digitalIdPassword, prnConversionResult& result);

}  // namespace zav::ornivex::printer
