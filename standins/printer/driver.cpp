// The configuration half of the printer driver, as the spooler calls it.
#include <windows.h>

#include <commctrl.h>
#include <compstui.h>

#include "printer/devmode.h"
#include "printer/product.h"
#include "printer/settings.h"
#include "support/journal.h"
#include "support/script.h"

namespace standin {
namespace {

constexpr std::size_t kPaperNameLength = 64;

/// The driver kit's DOCUMENTPROPERTYHEADER.
struct DevModeRequest {
    WORD cbSize;
    WORD reserved;
    HANDLE hPrinter;
    const wchar_t* pszPrinterName;
    const DEVMODEW* pdmIn;
    DEVMODEW* pdmOut;
    DWORD cbOut;
    DWORD fMode;
};

void KeepSettings(const Script& script, const Block& chosen) {
    if (script.Has("no-store")) return;
    settings::WriteStore(chosen);
    Record(kDriverFile, "store written");
}

Block CurrentSettings(const Script& script) {
    if (const std::optional<Block> stored = settings::ReadStore()) {
        Record(kDriverFile, settings::Describe(*stored));
        return *stored;
    }
    KeepSettings(script, settings::Defaults());
    return settings::Defaults();
}

DEVMODEW CurrentLayout(const DevModeRequest& request) {
    DEVMODEW layout = StoredLayout(request.pszPrinterName);
    if (request.pdmIn && (request.fMode & DM_IN_BUFFER)) MergeLayout(layout, *request.pdmIn);
    return layout;
}

void Answer(const DevModeRequest& request, const DEVMODEW& layout, const Block& chosen) {
    if (!request.pdmOut || !(request.fMode & DM_OUT_BUFFER)) return;
    WholeDevMode(layout, chosen).bytes.copy(reinterpret_cast<char*>(request.pdmOut), std::string::npos);
}

LONG GiveDevMode(DevModeRequest& request) {
    if (request.fMode == 0 || !request.pdmOut) return request.cbOut = sizeof(DEVMODEW) + settings::kSize;
    const Script script = Script::ForHost(kDriverFile);
    if (script.Has("fail", "devmode")) return -1;
    Answer(request, CurrentLayout(request), CurrentSettings(script));
    return IDOK;
}

void AcceptDialog(const DevModeRequest& request, const Script& script) {
    Block chosen = settings::ReadStore().value_or(settings::Defaults());
    for (const Script::Arguments& choice : script.All("choose")) settings::Choose(chosen, choice.at(0), choice.at(1));
    KeepSettings(script, chosen);

    DEVMODEW layout = CurrentLayout(request);
    DEVMODEW changes = layout;
    changes.dmPaperSize = static_cast<short>(script.Number("choose-paper", layout.dmPaperSize));
    changes.dmOrientation = static_cast<short>(script.Number("choose-orientation", layout.dmOrientation));
    MergeLayout(layout, changes);
    Answer(request, layout, chosen);
}

/// The dialog's one page, on which the script plays the user.
INT_PTR CALLBACK PageProcedure(HWND page, UINT message, WPARAM, LPARAM parameter) {
    if (message != WM_INITDIALOG) return FALSE;
    const auto& info = *reinterpret_cast<PROPSHEETUI_INFO*>(reinterpret_cast<PROPSHEETPAGEW*>(parameter)->lParam);
    const Script script = Script::ForHost(kDriverFile);
    const bool accepted = script.Text("dialog", "accept") == "accept";
    Record(kDriverFile, accepted ? "dialog accepted" : "dialog cancelled");
    if (accepted) AcceptDialog(*reinterpret_cast<DevModeRequest*>(info.lParamInit), script);
    // Wine hands the caller the sheet's own result, which never says IDCANCEL; but this one has the same value.
    static_assert(CPSUI_RESTARTWINDOWS == IDCANCEL);
    if (!accepted) PostMessageW(GetParent(page), PSM_RESTARTWINDOWS, 0, 0);
    PostMessageW(GetParent(page), PSM_PRESSBUTTON, PSBTN_OK, 0);
    return TRUE;
}

LONG ServeDialog(PROPSHEETUI_INFO& info) {
    if (info.Reason != PROPSHEETUI_REASON_INIT) return 1;
    if (Script::ForHost(kDriverFile).Has("fail", "dialog")) return -1;

    alignas(DWORD) static const struct {
        DLGTEMPLATE dialog{WS_CHILD, 0, 0, 0, 0, 100, 100};
        WORD menuClassAndTitle[3]{};
    } kEmptyPage;
    static PROPSHEETUI_INFO kept;
    kept = info;
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_DLGINDIRECT;
    page.pResource = &kEmptyPage.dialog;
    page.pfnDlgProc = PageProcedure;
    page.lParam = reinterpret_cast<LPARAM>(&kept);
    return info.pfnComPropSheet(info.hComPropSheet, CPSFUNC_ADD_PROPSHEETPAGEW, reinterpret_cast<LPARAM>(&page), 0)
               ? 1
               : -1;
}

DWORD ListPapers(WORD capability, void* output) {
    const std::vector<Paper> papers = Papers();
    for (std::size_t i = 0; output && i < papers.size(); ++i) {
        if (capability == DC_PAPERS) static_cast<WORD*>(output)[i] = papers[i].number;
        if (capability == DC_PAPERSIZE) static_cast<POINT*>(output)[i] = papers[i].size;
        // A name that fills its field has no terminator.
        if (capability == DC_PAPERNAMES)
            wcsncpy(static_cast<wchar_t*>(output) + i * kPaperNameLength, papers[i].name.c_str(), kPaperNameLength);
    }
    return static_cast<DWORD>(papers.size());
}

}  // namespace
}  // namespace standin

extern "C" __declspec(dllexport) LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM request) {
    return info ? standin::ServeDialog(*info)
                : standin::GiveDevMode(*reinterpret_cast<standin::DevModeRequest*>(request));
}

extern "C" __declspec(dllexport) DWORD WINAPI
    DrvDeviceCapabilities(HANDLE, PWSTR, WORD capability, void* output, DEVMODEW*) {
    using namespace standin;
    const bool aboutPapers = capability == DC_PAPERS || capability == DC_PAPERSIZE || capability == DC_PAPERNAMES;
    if (!aboutPapers || Script::ForHost(kDriverFile).Has("fail", "papers")) return GDI_ERROR;
    return ListPapers(capability, output);
}
