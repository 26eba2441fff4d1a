#pragma once

#include <functional>

#include "framework/pdf_converter.h"
#include "system/helper_process.h"

namespace zav::ornivex::printer {

/// Printing through one of the product's helper programs, under the converter's monitor.
class HelperPrint {
public:
    using Steps = std::function<void(HelperPrint&)>;

    /// Starts the watch, clears the dialogs of earlier runs and runs `steps`. However they end, the watch and the
    /// helper are then stopped.
    static prnConversionResult Run(CPDFConverter& converter, CConversionInfo& request, const Steps& steps);

    /// Creates the helper suspended and makes it the monitor's host. False when it cannot be started.
    bool Launch(const CommandLine& commandLine, const LaunchOptions& options = {});
    /// Lets the helper run, waits for the end of its print job and takes the monitor's result.
    void ResumeAndWait();
    /// For helpers that exit with a conversion result: one that ended before its job did has the last word.
    void AdoptExitCode();

    const HelperProcess& Helper() const { return m_helper; }

    /// The code of the step that is running, and in the end the route's result.
    prnConversionResult result = prnConversionUnknownError;

private:
    explicit HelperPrint(CPrintMonitor& monitor) : m_monitor{monitor} {}

    CPrintMonitor& m_monitor;
    HelperProcess m_helper;
};

/// A window's handle as helpers take it on their command line.
std::wstring WindowArgument(HWND window);

}  // namespace zav::ornivex::printer
