#pragma once

#include <zavprnlib/conversion_info.h>
#include <zavprnlib/converter.h>
#include <zavprnlib/results.h>

#include <string>
#include <utility>
#include <vector>

#include "monitor/print_monitor.h"
#include "system/host_program.h"

namespace zav::ornivex::printer {

/// What the job does with a converter's extra files.
enum class ExtraFileMode { kConvertAndCombine = 0, kConvertAndAttach = 1, kAttach = 2, kNone = 3 };

/// The base of every route's converter, with the helpers that routes share. None of the helpers throws.
class CPDFConverter : public IConverter {
public:
    virtual CPrintMonitor* GetPrintMonitor() = 0;
    /// Tells the converter, before Convert, which window receives the job's print events.
    virtual void SetDispatcherWindow(HWND) {}
    virtual prnConversionResult Convert(CConversionInfo* request) = 0;
    /// The files that Convert produced besides the PDF, for the job to add to it.
    virtual std::vector<std::wstring> GetExtraFiles() const { return {}; }
    virtual ExtraFileMode GetExtraFileMode() const { return ExtraFileMode::kNone; }
    virtual const HostProgram& GetHost() const = 0;

    /// What a route that writes the PDF itself has found out in the printer's stead, as no printer reports on its
    /// output; prnPrinterNoInformation when nothing. The job takes it for the printer result.
    prnPrinterResult GetOwnPrinterResult() const { return m_ownPrinterResult; }
    /// Whether the route can be given a page range. A job with one is refused before anything runs on a route that
    /// cannot, rather than given other pages than it asked for.
    bool TakesPageRange() const { return m_takesPageRange; }
    /// Whether the host refused the page range, as one that begins past the document's end.
    bool RefusedPageRange() const { return m_refusedPageRange; }
    void SetRefusedPageRange() { m_refusedPageRange = true; }

    /// Copies `input` into the working folder, or into the job's own folder there, under the job's UID and the input's
    /// extension. `copyPath` is empty on failure.
    bool MakeTempCopyOfInput(const wchar_t* input, std::wstring& copyPath, bool ownFolder) noexcept;
    /// The same under a new GUID without an extension.
    bool MakeTempCopyOfInputPlain(const wchar_t* input, std::wstring& copyPath, bool ownFolder) noexcept;
    /// Deletes a file and, with `withFolder`, the folder that holds it, provided that is a job's own.
    static bool RemoveTempFile(const std::wstring& path, bool withFolder) noexcept;

    /// The first process of that image name with a top-level window whose title contains `windowTitle`. Looks for about
    /// 800 ms before it gives 0.
    static DWORD FindHostProcessId(const std::wstring& imageName, const std::wstring& windowTitle) noexcept;
    /// False only when the process is known to run under another account.
    static bool IsProcessOfCurrentUser(HANDLE process) noexcept;

protected:
    void SetTakesNoPageRange() { m_takesPageRange = false; }
    /// For a route that writes the PDF itself, once it has failed and its host has let go of the output: blames the
    /// output when no program could write it now, as its folder is closed to the user or another program holds it.
    void BlameOutputIfUnwritable(const CConversionInfo& request) noexcept;

private:
    bool CopyToWorkingFolder(const wchar_t* input, const std::wstring& name, std::wstring& copyPath, bool ownFolder);

    prnPrinterResult m_ownPrinterResult = prnPrinterNoInformation;
    bool m_takesPageRange = true;
    bool m_refusedPageRange = false;
};

inline CPDFConverter& AsPDFConverter(IConverter& converter) { return static_cast<CPDFConverter&>(converter); }

/// A converter that has one host program and follows it with a `Monitor` of its own.
template <class Monitor = CPrintMonitor>
class HostedConverter : public CPDFConverter {
public:
    CPrintMonitor* GetPrintMonitor() override { return &m_monitor; }
    const HostProgram& GetHost() const override { return m_host; }

protected:
    explicit HostedConverter(HostProgram host = {}) : m_host{std::move(host)} {}

    Monitor m_monitor;
    HostProgram m_host;
};

/// The request's option record; null when it has none, or one too small to be an `Option`.
template <class Option>
const Option* OptionsOf(const CConversionInfo& request) {
    return request.GetCustomInfoSize() >= sizeof(Option) ? static_cast<const Option*>(request.GetCustomInfo())
                                                         : nullptr;
}

/// A copy of the request's option record, or else the record's defaults.
template <class Option>
Option OptionsOrDefaults(const CConversionInfo& request) {
    const Option* options = OptionsOf<Option>(request);
    return options ? *options : Option{};
}

/// The PDF printer of a request.
inline const wchar_t* PrinterNameOf(const CConversionInfo& request) { return request.GetProductInfo()->printerName; }

/// A new converter for a job's GetNewConverter; null when it cannot be made.
template <class Converter, class... Arguments>
IConverter* NewConverter(Arguments&&... arguments) {
    try {
        return new Converter{std::forward<Arguments>(arguments)...};
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace zav::ornivex::printer
