#pragma once

#include "paper.h"
#include "pdf_setting.h"

namespace zav::ornivex::printer {

enum prnPrintColorType : std::int32_t {
    prnPrintColor = 0,
    prnPrintMonochrome = 1,
};

/// The PDF settings together with the printer's default page layout.
class ZAVPRN_API CPrinterSetting : public CPDFSetting {
public:
    /// The current settings and layout, for the caller to delete. Throws as Update does.
    static CPrinterSetting* GetNewInstance(const ZAVPRODUCTINFO* productInfo);

    CPrinterSetting(const CPrinterSetting& other);
    CPrinterSetting& operator=(const CPrinterSetting& other);
    ~CPrinterSetting() override;

    /// The layout that the user accepts becomes the printer's with the next Save.
    void ShowPropertiesDialog(HWND parent) override;
    void Update() override;
    void Reset() override;
    /// Writes the layout only when it was changed. For a user who may not administer the printer it stays as it was.
    void Save() override;

    long Get_LayoutPaperSize() const;
    void Set_LayoutPaperSize(long paper);  ///< A DMPAPER_ number, or one from GetPaperSize.
    prnPaperOrientation Get_LayoutPaperOrientation() const;
    void Set_LayoutPaperOrientation(prnPaperOrientation value);
    long Get_LayoutGraphicResolution() const;
    void Set_LayoutGraphicResolution(long dpi);  ///< 72 to 2400 dots per inch.
    long Get_LayoutScaling() const;
    void Set_LayoutScaling(long percent);  ///< 1 to 1000 percent.
    prnPrintColorType Get_LayoutPrintColorType() const;
    void Set_LayoutPrintColorType(prnPrintColorType value);

    // The operations of CPrinterUtil, for the PDF printer.
    void CreatePaper(const wchar_t* name, double widthInches, double heightInches);
    void DeletePaper(const wchar_t* name);
    long GetPaperSize(const wchar_t* name) const;
    void GetPaperName(long paper, wchar_t* buffer, DWORD* size) const;
    int IsPaperAvailable(const wchar_t* name) const;
    void GetMyDefaultPrinter(wchar_t* buffer, DWORD* size) const;
    void SetMyDefaultPrinter(const wchar_t* name);

    /// Copies as much of the public part as both records hold, and gives the count of bytes. A record whose sizes are
    /// zero counts as a whole DEVMODEW.
    static DWORD CopyDevMode(DEVMODEW* destination, const DEVMODEW* source);
    /// 0 when both have the same colour mode, else -1.
    static int CompareDevMode(const DEVMODEW* first, const DEVMODEW* second);

protected:
    explicit CPrinterSetting(const ZAVPRODUCTINFO* productInfo);

    /// Read and write the printer's default layout, or throw prnUnknownError.
    void GetDevMode(DEVMODEW* devMode) const;
    void SetDevMode(const DEVMODEW* devMode, int broadcast);

private:
    DEVMODEW m_savedLayout{};
    DEVMODEW m_workingLayout{};  ///< Its dmFields names what Save has to write.
};

}  // namespace zav::ornivex::printer
