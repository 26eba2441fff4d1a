#include "web/browser/ie_extended_converter.h"

#include <zavprnlib/ie_extended_print_job.h>

#include <cstring>

#include "framework/helper_print.h"
#include "system/folders.h"
#include "system/inheritable_shared_memory.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kHelperName = L"ZAVPRNHTM.EXE";
constexpr std::int32_t kRotatedDegrees = -90;

struct _t_IEExtendedHelperBlock {
    double pageWidth;
    double pageHeight;
    double marginLeft;
    double marginTop;
    double marginRight;
    double marginBottom;
    std::int32_t rotation;
    bool autoAdjustPaperSize;
    bool applyBackgroundToPaper;
    bool resumeOnError;
    bool alwaysSet = true;
    std::int32_t waitTime;
    std::int32_t padding1;
    double resolution;
    bool horizontalStitching;
    std::uint8_t settings[sizeof(PRIVATEDEVMODE)];
    std::uint8_t padding2[3];
};

static_assert(sizeof(_t_IEExtendedHelperBlock) == 24296);
static_assert(offsetof(_t_IEExtendedHelperBlock, rotation) == 48);
static_assert(offsetof(_t_IEExtendedHelperBlock, waitTime) == 56);
static_assert(offsetof(_t_IEExtendedHelperBlock, resolution) == 64);
static_assert(offsetof(_t_IEExtendedHelperBlock, settings) == 73);

_t_IEExtendedHelperBlock MakeHelperBlock(const _t_IEExtendedOption& options, const CPDFSetting* setting) {
    _t_IEExtendedHelperBlock block{
        .pageWidth = options.PageWidth,
        .pageHeight = options.PageHeight,
        .marginLeft = options.MarginLeft,
        .marginTop = options.MarginTop,
        .marginRight = options.MarginRight,
        .marginBottom = options.MarginBottom,
        .rotation = options.ContentOrientation == prnContentRotated ? kRotatedDegrees : 0,
        .autoAdjustPaperSize = options.AutoAdjustPaperSize != 0,
        .applyBackgroundToPaper = options.ApplyBGColorToPaper != 0,
        .resumeOnError = options.ResumeOnError != 0,
        .waitTime = options.WaitTimeAfterPageIsLoaded,
        .resolution = options.Resolution,
        .horizontalStitching = options.HorizontalStitching != 0,
    };
    if (setting) std::memcpy(block.settings, setting->GetData(), sizeof block.settings);
    return block;
}

}  // namespace

CIEExtendedConverter::CIEExtendedConverter(const CPDFSetting* setting)
    : HostedConverter{{.name = kHelperName}}, m_setting{setting} {}

prnConversionResult CIEExtendedConverter::Convert(CConversionInfo* request) {
    const auto options = OptionsOrDefaults<_t_IEExtendedOption>(*request);
    m_host = HostProgram::InFolder(options.Use64bitIE ? GetProgramFolder64() : GetProgramFolder32(), kHelperName);

    return HelperPrint::Run(*this, *request, [&](HelperPrint& print) {
        print.result = prnConversionCannotOpenHost;
        const _t_IEExtendedHelperBlock block = MakeHelperBlock(options, m_setting);
        CInheritableSharedMemory handOver;
        if (!handOver.Create(&block, sizeof block)) return;

        CommandLine commandLine{m_host.path};
        commandLine.Switch(L"/i", request->GetInputFile())
            .Switch(L"/o", request->GetOutputFile())
            .Switch(L"/p", PrinterNameOf(*request))
            .Switch(L"/s", handOver.GetHandleText())
            .Switch(L"/h", WindowArgument(m_dispatcherWindow));
        if (!print.Launch(commandLine, {.inherit = {handOver.GetHandle()}})) return;
        handOver.Close();
        print.ResumeAndWait();
        print.AdoptExitCode();
    });
}

}  // namespace zav::ornivex::printer
