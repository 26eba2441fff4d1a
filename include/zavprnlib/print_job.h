#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "conversion_info.h"
#include "converter.h"
#include "job_types.h"
#include "listeners.h"
#include "pdf_setting.h"
#include "print_exception.h"

namespace zav::ornivex::printer {

class CPrintMonitorBase;

/// Converts documents to PDF, choosing the route from the kind of input. The derived job classes each fix one route
/// and add its options.
///
/// A job runs one PrintOut at a time, as often as wanted; different jobs may run at once on different threads.
class ZAVPRN_API CPrintJob : public IPrinterEventListener {
public:
    explicit CPrintJob(const ZAVPRODUCTINFO* productInfo);
    /// A copy has PDF settings of its own, equal to the source's.
    CPrintJob(const CPrintJob& other);
    CPrintJob& operator=(const CPrintJob& other);
    ~CPrintJob() override;

    /// Converts `input`, a file or a URL, into the PDF file `output`, dispatching the caller's messages meanwhile.
    ///
    /// Throws CPrintException: prnCannotOpenInput; prnCannotCreateOutput when the output names no existing folder, is
    /// longer than 259 characters, leads to the input file, by whatever name or through a "file:" URL, or names a
    /// device; prnInvalidParameter when PDF security is on without two different passwords, or for a page range that
    /// the route cannot take or the document does not have; and prnConversionFailed, for which the two results below
    /// tell the cause.
    /// A service, which has some Office documents converted in the interactive user's session, gets prnInternalError
    /// when that cannot be arranged.
    void PrintOut(const wchar_t* input, const wchar_t* output);

    /// The results of the last PrintOut.
    prnConversionResult GetConversionResult() const;
    const wchar_t* GetConversionResultMessage() const;
    prnPrinterResult GetPrinterResult() const;
    const wchar_t* GetPrinterResultMessage() const;

    /// The job's PDF settings, loaded from the user's stored ones on first use. The job owns them.
    CPDFSetting* GetSetting();
    /// The listener is not owned; null removes it. A PrintUpdate event reaches it as OnPrinterInit.
    void SetEventListener(IPrinterEventListener* listener);

    /// Time-outs in milliseconds, 0 for no limit: until the job reaches the printer (default 60 s), for each page
    /// (60 s), and for the whole file (300 s). A negative value throws prnInvalidParameter.
    long GetInitializationTimeout() const;
    void SetInitializationTimeout(long ms);
    long GetPageConversionTimeout() const;
    void SetPageConversionTimeout(long ms);
    long GetFileConversionTimeout() const;
    void SetFileConversionTimeout(long ms);

    /// The first and last page, counted from 0; -1, the default, leaves that end open.
    void SetPageFrom(long page);
    void SetPageTo(long page);

    /// Whether the application gets a copy of the input to open (default on).
    int GetMakeTempCopyOfInput() const;
    void SetMakeTempCopyOfInput(int on);
    /// Whether the conversion runs on a worker thread (default on). If not, the caller's thread needs COM initialised.
    int GetPrintInSeparateThread() const;
    void SetPrintInSeparateThread(int on);

    prnOfficePreference GetOfficePreference() const;
    void SetOfficePreference(prnOfficePreference preference);
    prnWebBrowserPreference GetWebBrowserPreference() const;
    void SetWebBrowserPreference(prnWebBrowserPreference preference);

    /// The password of the digital ID that signs the PDF; cut to 32 characters.
    void SetSignatureDigitalIDPassword(const wchar_t* password);
    /// Cut to 511 characters.
    void SetBannerMessage(const wchar_t* message);
    const wchar_t* GetBannerMessage() const;

    /// The job completes the printer's information and passes each event on to the client's listener.
    prnMonitorResponse OnPrinterInit(unsigned long jobId, CPrintJobInfo* info) override;
    prnMonitorResponse OnPrinterUpdate(unsigned long jobId, CPrintJobInfo* info) override;
    prnMonitorResponse OnPrinterStart(unsigned long jobId) override;
    prnMonitorResponse OnPageStart(unsigned long jobId, long page) override;
    prnMonitorResponse OnPrinterEnd(unsigned long jobId, prnPrinterResult result) override;

    /// The option record of a derived job and its size in bytes; none here.
    virtual void* GetCustomInfo();
    virtual std::size_t GetCustomInfoSize() const;
    /// The route that this job takes for `input`.
    virtual prnPrintJobType GetTypeOfConverter(const wchar_t* input);

    /// The route for `input` under the default preferences.
    static prnPrintJobType GetPrintJobType(const wchar_t* input);
    /// A new converter, which the caller owns and `setting` must outlive. Null for a type that only a job can build.
    static IConverter* CreateConverter(prnPrintJobType type, CPDFSetting* setting,
                                       const std::wstring& digitalIdPassword);
    static void SetUpPrintMonitorEventListener(CPrintMonitorBase* monitor, IPrinterEventListener* listener);

    /// Creates an empty file in the library's working folder and puts its path, cut to fit, into `buffer`.
    /// Returns the number in its name, or 0.
    static unsigned int GenerateTempFileName(wchar_t* buffer, unsigned long size);
    /// Puts an unused path in the working folder that ends in `suffix`, cut to fit, into `buffer`. Creates no file.
    static bool GenerateGuidTempFileName(const wchar_t* suffix, wchar_t* buffer, unsigned long size);

protected:
    /// A new converter for `input`, or null when there is none.
    virtual IConverter* GetNewConverter(const wchar_t* input);
    /// Whether a service has this kind of job carried out in the interactive user's session.
    virtual bool IsInteractiveUserSession(prnPrintJobType type) const;

    /// The route for `input` under this job's preferences.
    prnPrintJobType GetCurrentPrintJobType(const wchar_t* input) const;
    const wchar_t* GetDigitalIDPassword() const;

private:
    // Everything that a copy of the job takes over as it is.
    struct State {
        ZAVPRODUCTINFO productInfo;
        IPrinterEventListener* listener = nullptr;
        prnConversionResult conversionResult = prnConversionUnknownError;
        prnPrinterResult printerResult = prnPrinterNoInformation;
        long initializationTimeout = 60'000;
        long pageConversionTimeout = 60'000;
        long fileConversionTimeout = 300'000;
        wchar_t digitalIdPassword[33]{};
        wchar_t bannerMessage[512]{};
        int makeTempCopyOfInput = 1;
        long pageFrom = -1;
        long pageTo = -1;
        int printInSeparateThread = 1;
        prnOfficePreference officePreference = prnOfficePrint;
        prnWebBrowserPreference webBrowserPreference = prnBrowserIE;
    };

    static prnFileType _GetFileType(const wchar_t* input);
    static prnXMLType _GetXmlType(const wchar_t* path);
    static prnFileType _GetFileTypeFromExecutable(const wchar_t* path);

    prnMonitorResponse _ProcessInitAndUpdateEvent(unsigned long jobId, CPrintJobInfo* info);

    // `otherInputs` are the files that the job reads besides the request's input.
    void _Convert(CConversionInfo& request, bool byFileType, const std::vector<std::wstring>& otherInputs = {});
    // prnJobNone for an input that is converted in this process.
    prnPrintJobType _GetSessionJobType(const wchar_t* input, bool byFileType) const;
    void PrintOutWithSessionInjection(const CConversionInfo& request, prnPrintJobType type);
    void PrintOutDirectly(CConversionInfo& request, bool byFileType, const std::vector<std::wstring>& otherInputs = {});
    void _AddExtraFiles(IConverter& converter, const CConversionInfo& request);
    std::wstring _ConvertExtraFile(const std::wstring& file, const CConversionInfo& request,
                                   const std::vector<std::wstring>& otherInputs);

    State m_state;
    std::unique_ptr<CPDFSetting> m_setting;
};

}  // namespace zav::ornivex::printer
