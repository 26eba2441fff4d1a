// The road of one CPrintJob::PrintOut.
#include <zavprnlib/converter_manager.h>
#include <zavprnlib/print_job.h>

#include <shlwapi.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "core/errors.h"
#include "core/text.h"
#include "core/thread_base.h"
#include "framework/conversion_work.h"
#include "framework/converter_runner.h"
#include "framework/job_deletion_watch.h"
#include "framework/pdf_converter.h"
#include "framework/post_processing.h"
#include "monitor/dispatcher_thread.h"
#include "system/device_names.h"
#include "system/files.h"
#include "system/folder_deletion.h"
#include "system/folders.h"

namespace zav::ornivex::printer {
namespace {

// Hosts run in other folders, so they are given absolute paths.
std::wstring CheckedInput(const std::wstring& input) {
    if (PathIsURLW(input.c_str())) return input;
    if (!FileExists(input)) throw CPrintException{prnCannotOpenInput};
    return AbsolutePath(input);
}

// `input` is the file that the job reads, if it reads one.
std::wstring CheckedOutput(const std::wstring& output, const std::wstring& input) {
    const std::wstring folder = FolderOf(output);
    const std::wstring path = AbsolutePath(output);
    // A path that was cut to fit the job record would name another file. One that leads to the input, by whatever
    // name, would have the conversion write over the document, or the route delete it beforehand. Into a device name
    // the printer writes nothing, in any folder, and reports success.
    if (!DirectoryExists(folder.empty() ? output : folder) || path.size() >= MAX_PATH || IsSameFile(path, input) ||
        IsDeviceName(FileNameOf(output)))
        throw CPrintException{prnCannotCreateOutput};
    return path;
}

void CheckPasswords(const CPDFSetting& setting) {
    if (!setting.Get_Security()) return;
    RequireArgument(TextOrEmpty(setting.Get_SecurityUserPassword()) !=
                    TextOrEmpty(setting.Get_SecurityOwnerPassword()));
}

// The stored PDF settings are checked as much as the client's own, since a plain job loads them for its converter in
// any case. A product record that is not valid has none, and settings that cannot be read are left for the conversion
// to report.
bool IsValidProduct(const ZAVPRODUCTINFO& product) {
    return product.signature == PRODUCTINFO_SIGNATURE && product.size <= sizeof product;
}

// None when the caller has stopped waiting for the thread that converts, which then ends on its own (see
// WaitAfterFailedWatch). On the caller's own thread there is nothing to stop waiting for.
std::optional<prnConversionResult> RunConverter(const std::shared_ptr<ConversionWork>& work, bool inSeparateThread) {
    if (!inSeparateThread) return work->Convert();

    if (CConverterManager& manager = CConverterManager::GetConverterManager(); manager.Initialized())
        return PooledConversion::Run(manager, work);
    auto runner = std::make_shared<CConverterRunner>(work);
    runner->Start();
    WaitAfterFailedWatch giveUp{work->Monitor()};
    while (runner->WaitWithMessagePump(nullptr, WaitAfterFailedWatch::kStepMs) == WAIT_TIMEOUT) {
        if (!giveUp.IsOver()) continue;
        // Moved: the thread that waits for the runner owns it alone, so that the caller does not end up waiting.
        core::RunOnNewThread([runner = std::move(runner)]() mutable { runner.reset(); });
        return std::nullopt;
    }
    return runner->GetResult();
}

void ThrowIfFailed(prnConversionResult conversion, prnPrinterResult printer) {
    if (printer == prnPrinterFontEmbeddingFailed) throw CPrintException{prnFontEmbeddingFailed};
    if (printer == prnPrinterInvalidColorProfile) throw CPrintException{prnInvalidColorProfile};
    if (conversion != prnConversionSuccess) throw CPrintException{prnConversionFailed};
}

constexpr std::wstring_view kExtraFilePdfSuffix = L"__.pdf";

// Beside the file, named after it. Where its whole name with the suffix would not fit in a path, as much of its name
// as fits is kept, with its extension: the converter gives each extra file a folder of its own.
std::wstring ExtraFilePdfName(const std::wstring& file) {
    std::wstring pdf = file + std::wstring{kExtraFilePdfSuffix};
    const std::wstring folder = FolderOf(file);
    const std::size_t fixed = folder.size() + kExtraFilePdfSuffix.size();
    // Too long to be shortened, and so refused as an output.
    if (pdf.size() < MAX_PATH || fixed + 1 >= MAX_PATH) return pdf;

    const std::wstring name = FileNameOf(file);
    const std::size_t dot = name.rfind(L'.');
    std::wstring_view stem = name, extension;
    if (dot != std::wstring::npos && dot > 0) {
        stem = stem.substr(0, dot);
        extension = std::wstring_view{name}.substr(dot);
    }
    if (fixed + extension.size() + 1 >= MAX_PATH) extension = {};
    stem = stem.substr(0, MAX_PATH - 1 - fixed - extension.size());
    if (!stem.empty() && IS_HIGH_SURROGATE(stem.back())) stem.remove_suffix(1);
    return folder + std::wstring{stem} + std::wstring{extension} + std::wstring{kExtraFilePdfSuffix};
}

}  // namespace

void CPrintJob::PrintOut(const wchar_t* input, const wchar_t* output) {
    m_state.conversionResult = prnConversionUnknownError;
    m_state.printerResult = prnPrinterNoInformation;

    const std::wstring inputPath = CheckedInput(std::wstring{TextOrEmpty(input)});
    const std::wstring outputPath = CheckedOutput(std::wstring{TextOrEmpty(output)}, FileOfInput(inputPath));
    if (IsValidProduct(m_state.productInfo)) Attempt([this] { GetSetting(); });
    if (m_setting) CheckPasswords(*m_setting);
    if (m_state.pageTo >= 0 && m_state.pageTo < m_state.pageFrom) m_state.pageTo = m_state.pageFrom;

    CConversionInfo request(inputPath.c_str(), outputPath.c_str(), L"", m_state.initializationTimeout,
                            m_state.pageConversionTimeout, m_state.fileConversionTimeout, &m_state.productInfo,
                            m_state.pageFrom, m_state.pageTo);
    // A copy, as the converter may read the options after the job's listener has deleted the job.
    std::vector<std::byte> options(GetCustomInfo() ? GetCustomInfoSize() : 0);
    if (!options.empty()) std::memcpy(options.data(), GetCustomInfo(), options.size());
    request.SetCustomInfo(options.empty() ? nullptr : options.data(), options.size());
    request.SetMakeTempCopyOfInput(m_state.makeTempCopyOfInput);
    // A one-shot client that exited while deleting a job's folder leaves it to whichever conversion comes next.
    TakeOverAbandonedJobFolders();
    _Convert(request, false);
}

void CPrintJob::_Convert(CConversionInfo& request, bool byFileType, const std::vector<std::wstring>& otherInputs) {
    try {
        if (const prnPrintJobType type = _GetSessionJobType(request.GetInputFile(), byFileType); type != prnJobNone) {
            PrintOutWithSessionInjection(request, type);
        } else {
            PrintOutDirectly(request, byFileType, otherInputs);
        }
    } catch (const CPrintException&) {
        throw;
    } catch (...) {
        // The conversion result does not say success yet, so the failure is reported below.
    }
    ThrowIfFailed(m_state.conversionResult, m_state.printerResult);
}

void CPrintJob::PrintOutDirectly(CConversionInfo& request, bool byFileType,
                                 const std::vector<std::wstring>& otherInputs) {
    // Inputs' copies and side files would go where another account may read or replace them.
    if (GetWorkingFolder().empty()) throw CPrintException{prnCannotCreateTempFile};
    const wchar_t* input = request.GetInputFile();
    std::unique_ptr<IConverter> owned{byFileType ? CPrintJob::GetNewConverter(input) : GetNewConverter(input)};
    if (!owned) throw CPrintException{prnCannotOpenInput};
    const auto work = std::make_shared<ConversionWork>(std::move(owned), request);
    CPDFConverter& converter = work->converter;
    if (!converter.TakesPageRange() && (request.GetPageFrom() > 0 || request.GetPageTo() >= 0))
        throw CPrintException{prnInvalidParameter};
    LiveJobListener job{*this};
    SetUpPrintMonitorEventListener(converter.GetPrintMonitor(), &job);
    converter.GetPrintMonitor()->AddOtherInputs(otherInputs);

    CDispatcherThread dispatcher{converter.GetPrintMonitor(), m_state.productInfo.communicationName};
    dispatcher.StartServing();
    converter.SetDispatcherWindow(dispatcher.GetWindow());
    const std::optional<prnConversionResult> result = RunConverter(work, m_state.printInSeparateThread);
    // After this no event reaches the job any more.
    dispatcher.Stop();
    SetUpPrintMonitorEventListener(converter.GetPrintMonitor(), nullptr);
    // Its listener has deleted it: nothing is left to take the results.
    if (job.IsJobDeleted()) throw CPrintException{prnInvalidParameter};
    // The converter is still its thread's, which is held up in its host: the watch has the outcome.
    if (!result) {
        m_state.conversionResult = converter.GetPrintMonitor()->GetResult();
        return;
    }
    work->CopyRequestTo(request);
    if (const prnPrinterResult own = converter.GetOwnPrinterResult(); own != prnPrinterNoInformation)
        m_state.printerResult = own;

    if (converter.RefusedPageRange()) {
        m_state.conversionResult = *result;
        throw CPrintException{prnInvalidParameter};
    }
    if (*result == prnConversionSuccess) _AddExtraFiles(converter, request);
    m_state.conversionResult = *result;
}

void CPrintJob::_AddExtraFiles(IConverter& source, const CConversionInfo& request) {
    const CPDFConverter& converter = AsPDFConverter(source);
    const std::vector<std::wstring> extraFiles = converter.GetExtraFiles();
    if (extraFiles.empty()) return;

    const ExtraFileMode mode = converter.GetExtraFileMode();
    const bool convert = mode == ExtraFileMode::kConvertAndCombine || mode == ExtraFileMode::kConvertAndAttach;
    const std::wstring output = request.GetOutputFile();
    std::vector<std::wstring> files{output};
    // Each extra file's conversion reads it, and must write over neither it nor the others nor the job's input.
    std::vector<std::wstring> otherInputs = extraFiles;
    otherInputs.push_back(FileOfInput(request.GetInputFile()));
    m_state.conversionResult = prnConversionError;
    for (std::wstring file : extraFiles) {
        const std::wstring extension = LowerCaseExtension(file);
        // No route takes a file without an extension, but it can be attached as it is.
        if (extension.empty() && mode == ExtraFileMode::kConvertAndCombine) throw CPrintException{prnInternalError};
        if (convert && !extension.empty() && extension != L".pdf" && extension != L".zip") {
            file = _ConvertExtraFile(file, request, otherInputs);
            // A listener that gave this PDF the name of another of the job's files, as one that gives every print job
            // the same output name does, has had that file overwritten.
            const auto isSameFile = [&](const std::wstring& other) { return IsSameFile(other, file); };
            if (std::ranges::any_of(files, isSameFile) || std::ranges::any_of(extraFiles, isSameFile))
                throw CPrintException{prnConversionFailed};
        }
        files.push_back(file);
    }

    const auto join = mode == ExtraFileMode::kConvertAndCombine ? CombineFiles : AttachFiles;
    if (!join(files, output)) throw CPrintException{prnConversionFailed};
}

std::wstring CPrintJob::_ConvertExtraFile(const std::wstring& file, const CConversionInfo& request,
                                          const std::vector<std::wstring>& otherInputs) {
    CConversionInfo extra{file.c_str(),
                          CheckedOutput(ExtraFilePdfName(file), file).c_str(),
                          L"",
                          request.GetInitializationTimeout(),
                          request.GetPageConversionTimeout(),
                          request.GetFileConversionTimeout(),
                          request.GetProductInfo(),
                          -1,
                          -1};
    _Convert(extra, true, otherInputs);
    m_state.conversionResult = prnConversionError;  // Its success is not yet the job's.
    return extra.GetOutputFile();
}

}  // namespace zav::ornivex::printer
