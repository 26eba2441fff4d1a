#include "printer/devmode.h"

#include "printer/product.h"
#include "printer/settings.h"
#include "support/script.h"
#include "support/text.h"

namespace standin {

static_assert(sizeof(DEVMODEW) == 220);

std::vector<Paper> Papers() {
    std::vector<Paper> papers{
        {DMPAPER_LETTER, L"Letter", {2159, 2794}}, {DMPAPER_TABLOID, L"Tabloid", {2794, 4318}},
        {DMPAPER_LEGAL, L"Legal", {2159, 3556}},   {DMPAPER_EXECUTIVE, L"Executive", {1841, 2667}},
        {DMPAPER_A3, L"A3", {2970, 4200}},         {DMPAPER_A4, L"A4", {2100, 2970}},
        {DMPAPER_A5, L"A5", {1480, 2100}},
    };
    for (const Script::Arguments& paper : Script::ForHost(kDriverFile).All("paper")) {
        papers.push_back({static_cast<WORD>(std::stoi(paper.at(0))),
                          Wide(paper.at(1)),
                          {std::stoi(paper.at(2)), std::stoi(paper.at(3))}});
    }
    return papers;
}

DEVMODEW DefaultLayout(const wchar_t* printer) {
    DEVMODEW layout{};
    lstrcpynW(layout.dmDeviceName, printer, CCHDEVICENAME);
    layout.dmSpecVersion = DM_SPECVERSION;
    layout.dmDriverVersion = 0x0700;
    layout.dmSize = sizeof layout;
    layout.dmDriverExtra = settings::kSize;
    layout.dmFields =
        DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION | DM_COLOR;
    layout.dmOrientation = DMORIENT_PORTRAIT;
    layout.dmPaperSize = DMPAPER_A4;
    layout.dmPaperWidth = 2100;
    layout.dmPaperLength = 2970;
    layout.dmScale = 100;
    layout.dmCopies = 1;
    layout.dmPrintQuality = layout.dmYResolution = 600;
    layout.dmColor = DMCOLOR_COLOR;
    return layout;
}

DEVMODEW StoredLayout(const wchar_t* printer) {
    DEVMODEW layout = DefaultLayout(printer);
    HANDLE opened = nullptr;
    if (!OpenPrinterW(const_cast<wchar_t*>(printer), &opened, nullptr)) return layout;
    const std::unique_ptr<void, decltype(&ClosePrinter)> handle{opened, ClosePrinter};

    DWORD size = 0;
    GetPrinterW(handle.get(), 2, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (!GetPrinterW(handle.get(), 2, buffer.data(), size, &size)) return layout;
    const DEVMODEW* stored = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->pDevMode;
    if (!stored) return layout;

    // The stored record holds every value, whichever fields its last writer flagged.
    DEVMODEW values = *stored;
    values.dmFields = layout.dmFields;
    MergeLayout(layout, values);
    return layout;
}

void MergeLayout(DEVMODEW& layout, const DEVMODEW& changes) {
    const auto take = [&](DWORD flag, short& field, short value) {
        if (changes.dmFields & flag) field = value;
    };
    take(DM_ORIENTATION, layout.dmOrientation, changes.dmOrientation);
    take(DM_PAPERSIZE, layout.dmPaperSize, changes.dmPaperSize);
    take(DM_SCALE, layout.dmScale, changes.dmScale);
    take(DM_COPIES, layout.dmCopies, changes.dmCopies);
    take(DM_PRINTQUALITY, layout.dmPrintQuality, changes.dmPrintQuality);
    take(DM_YRESOLUTION, layout.dmYResolution, changes.dmYResolution);
    take(DM_COLOR, layout.dmColor, changes.dmColor);

    for (const Paper& paper : Papers()) {
        if (paper.number != layout.dmPaperSize) continue;
        layout.dmPaperWidth = static_cast<short>(paper.size.x);
        layout.dmPaperLength = static_cast<short>(paper.size.y);
    }
}

Block WholeDevMode(const DEVMODEW& layout, const Block& settings) {
    return {Block::CopyOf(&layout, sizeof layout).bytes + settings.bytes};
}

}  // namespace standin
