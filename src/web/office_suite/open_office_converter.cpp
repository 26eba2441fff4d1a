#include "web/office_suite/open_office_converter.h"

#include "core/errors.h"
#include "framework/input_file.h"
#include "monitor/announced_job.h"
#include "web/export_watch.h"
#include "web/office_suite/soffice.h"
#include "web/office_suite/suite_export.h"

namespace zav::ornivex::printer {

COpenOfficeConverter::COpenOfficeConverter(const CPDFSetting* setting, std::wstring digitalIdPassword)
    : HostedConverter{FindSoffice()}, m_setting{setting}, m_digitalIdPassword{std::move(digitalIdPassword)} {
    PrepareUnoEnvironment(m_host);
}

prnConversionResult COpenOfficeConverter::Convert(CConversionInfo* request) {
    return ValueOr(prnConversionUnknownError, [&] {
        // In this order, so that the copy is removed only when `soffice` has let go of it.
        InputFile input{*this, *request};
        SofficeLease soffice{m_host, *request};
        AnnouncedJob job{*request, AnnouncedJob::EarlyEnd::kRepeated};

        prnConversionResult result = prnConversionInitError;
        if (job.Init() && input.Prepare(result) && job.Start()) result = Export(*request, input.Path(), soffice);
        job.End(result == prnConversionSuccess);
        return result;
    });
}

prnConversionResult COpenOfficeConverter::Export(CConversionInfo& request, const std::wstring& input,
                                                 SofficeLease& soffice) {
    if (!m_setting) return prnConversionError;
    ExportWatch watch{*this, request};
    const auto* given = OptionsOf<_t_OpenOfficeOption>(request);
    // A process of the user that holds the pool and has stopped must not hold this conversion beyond its watch.
    const prnConversionResult acquired =
        soffice.Acquire(given && given->ProcessPooling, [this] { return m_monitor.IsWatching(); });
    if (acquired == prnConversionInitTimeout && m_monitor.HasTimedOut()) return m_monitor.GetResult();
    if (acquired != prnConversionSuccess) return acquired;
    watch.FollowLaunched(soffice.Process().id);

    const SuiteExport suiteExport{
        .input = input,
        .output = request.GetOutputFile(),
        .pipeName = soffice.Process().pipeName,
        .request = request,
        .setting = *m_setting,
        .options = OptionsOrDefaults<_t_OpenOfficeOption>(request),
        .digitalIdPassword = m_digitalIdPassword,
        .check = [this, &request] { return CheckWatch(request); },
    };
    const prnConversionResult result = suiteExport.Run();
    if (result == prnConversionSuccess) return result;

    // One that is still at this document must not go back to the pool as idle.
    if (result == prnConversionFileTimeout || m_monitor.HasTimedOut()) m_host.StopHostProcess(soffice.Process().id);
    BlameOutputIfUnwritable(request);
    // The helper fails by itself when the watch ends `soffice` under it.
    return m_monitor.GetResult() == prnConversionFileTimeout ? prnConversionFileTimeout : result;
}

// Whether the export is still worth waiting for.
prnConversionResult COpenOfficeConverter::CheckWatch(const CConversionInfo& request) const {
    if (m_monitor.IsWatching()) return prnConversionSuccess;
    if (m_monitor.GetResult() == prnConversionFileTimeout) return prnConversionFileTimeout;
    // A `soffice` may exit after handing its pipe to one that was running, so the helper keeps its time to connect.
    const bool mayStillConnect = m_monitor.GetElapsedTime() < WaitLimit(request.GetInitializationTimeout());
    return mayStillConnect ? prnConversionSuccess : prnConversionError;
}

}  // namespace zav::ornivex::printer
