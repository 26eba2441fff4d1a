// MSPUB.EXE
#include "office/server/document.h"
#include "office/server/host.h"

namespace standin::office {
namespace {

extern const Kind kDocument;

PageRange RangeOf(const Arguments& arguments) {
    return {PageBound(arguments["From"], true), PageBound(arguments["To"], true)};
}

void PrintOut(Document& document, const Arguments& arguments) {
    document.Print(kDocument(document).Get("ActivePrinter").Text(), RangeOf(arguments));
}

void Export(Document& document, const Arguments& arguments) {
    document.Export(arguments["Filename"].Text(), FormatOf(arguments["Format"], 2, 1), RangeOf(arguments));
}

const Kind kWindow{"Window", {host::Caption(), host::WindowHandle("Hwnd"), Property("Visible", false)}};
const Kind kAdvancedPrintOptions{"AdvancedPrintOptions", {Property("GraphicsResolution", 1).Within(1, 3)}};

const Kind kDocument{
    "Document",
    {
        ActivePrinter(),
        Getter("AdvancedPrintOptions", kAdvancedPrintOptions).Since(11),
        Method("PrintOut(int From?, int To?, text PrintToFile?, int Copies?, bool Collate?)", PrintOut),
        Method("ExportAsFixedFormat(int Format, text Filename, int Intent?, bool IncludeDocumentProperties?, "
               "int ColorDownsampleTarget?, int ColorDownsampleThreshold?, int OneBitDownsampleTarget?, "
               "int OneBitDownsampleThreshold?, int From?, int To?, int Copies?, bool Collate?, int PrintStyle?, "
               "bool DocStructureTags?, bool BitmapMissingFonts?, bool UseISO19005_1?, any ExternalExporter?)",
               Export)
            .Since(12),
        Method("Close", CloseDocument),
    }};
const Kind kDocuments{"Documents", {Count(), ItemGetter()}};

Object Open(const Value& file) {
    const auto document = std::make_shared<Document>();
    document->Open(file.Text());
    return kDocument(*document);
}

const Kind kApplication{
    "Application",
    {
        host::VersionText(),
        Getter("ActiveWindow", kWindow),
        Getter("Documents", [] { return ListDocuments(kDocuments, kDocument); }),
        Property("AutomationSecurity", 1).Within(1, 3).Since(12),
        Method("Open(file Filename, bool ReadOnly?, bool AddToRecentFiles?, int SaveChanges?)", Open),
        Method("Quit", host::Quit),
    }};

const ApplicationTraits kPublisher{
    .progId = L"Publisher.Application",
    .caption = "Microsoft Publisher",
    .windowClass = L"MSWinPub",
    .kind = kApplication,
    .general = {static_cast<unsigned>(E_FAIL), "Publisher cannot complete the operation."},
    .cannotOpen = {static_cast<unsigned>(E_FAIL), "Publisher cannot open the file."},
};

}  // namespace
}  // namespace standin::office

int main() { return standin::office::host::Serve(standin::office::kPublisher); }
