#include "web/office_suite/suite_export.h"

#include "core/stopwatch.h"
#include "framework/post_processing.h"
#include "product_keys.h"
#include "system/folder_deletion.h"
#include "system/folders.h"
#include "system/helper_process.h"
#include "system/host_program.h"
#include "system/inheritable_shared_memory.h"
#include "web/office_suite/export_block.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kCheckEveryMs = 100;

bool LaunchHelper(const SuiteExport& job, const HostProgram& program, HelperProcess& helper) {
    CommandLine commandLine{program.path};
    commandLine.Switch(L"/i", job.input).Switch(L"/o", job.output).Switch(L"/p", job.pipeName);

    const _t_OpenOfficeExportBlock block = MakeExportBlock(job.request, job.setting, job.options);
    CInheritableSharedMemory handOver;
    LaunchOptions options;
    if (handOver.Create(&block, sizeof block)) {
        commandLine.Switch(L"/s", handOver.GetHandleText());
        options.inherit = {handOver.GetHandle()};
    }
    return helper.Launch(commandLine, options);
}

prnConversionResult AwaitHelper(const SuiteExport& job, const HelperProcess& helper) {
    const Stopwatch exporting;
    while (!helper.Wait(kCheckEveryMs)) {
        if (exporting.HasReached(job.request.GetFileConversionTimeout())) return prnConversionFileTimeout;
        const prnConversionResult failure = job.check ? job.check() : prnConversionSuccess;
        if (failure != prnConversionSuccess) return failure;
    }
    return helper.ExitCode() == 0u ? prnConversionSuccess : prnConversionError;
}

prnConversionResult RunOpenOfficeExportHelper(const SuiteExport& job) {
    const HostProgram program = HostProgram::InFolder(GetProgramFolder32(), L"zavprnooo.exe");
    HelperProcess helper;
    if (!LaunchHelper(job, program, helper)) return prnConversionError;
    helper.Resume();
    const prnConversionResult result = AwaitHelper(job, helper);
    if (!helper.ExitCode()) program.StopHostProcess(helper.Id());
    return result;
}

bool PostProcessOpenOfficeOutput(const SuiteExport& job) {
    return FinishPdf(product_keys::kOfficeSuiteAccess, job.output, job.request, job.setting, job.digitalIdPassword,
                     nullptr);
}

}  // namespace

prnConversionResult SuiteExport::Run() const {
    const prnConversionResult result = RunOpenOfficeExportHelper(*this);
    if (result != prnConversionSuccess) return result;
    return PostProcessOpenOfficeOutput(*this) ? prnConversionSuccess : prnConversionError;
}

void OpenOfficeExportDocument(const std::wstring& input, const std::wstring& output, const std::wstring& pipeName,
                              const CConversionInfo* request, const CPDFSetting* setting,
                              const _t_OpenOfficeOption* options, const std::wstring& digitalIdPassword,
                              prnConversionResult& result) {
    result = prnConversionError;
    if (!request || !setting) return;
    // A conversion of its own, also for a client that calls nothing else.
    TakeOverAbandonedJobFolders();
    const _t_OpenOfficeOption chosen = options ? *options : _t_OpenOfficeOption{};
    result = SuiteExport{input, output, pipeName, *request, *setting, chosen, digitalIdPassword}.Run();
}

}  // namespace zav::ornivex::printer
