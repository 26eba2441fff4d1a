// VISIO.EXE
#include "office/server/document.h"
#include "office/server/host.h"

namespace standin::office {
namespace {

void Print(Document& document) { document.Print(host::Application().Get("ActivePrinter").Text(), {}); }

void Export(Document& document, const Arguments& arguments) {
    constexpr int kFromTo = 1;
    PageRange range;
    if (arguments["PrintRange"].Int() == kFromTo)
        range = {PageBound(arguments["FromPage"], false), PageBound(arguments["ToPage"], true)};
    document.Export(arguments["OutputFileName"].Text(), FormatOf(arguments["FixedFormat"], 1, 2), range);
}

const Kind kDocument{
    "Document",
    {
        Property("PaperSize", 9).Within(0, 41),
        Property("PrintLandscape", false),
        Property("PrintScale", 1.0),
        Property("Saved", true),
        Method("Print", Print),
        Method("ExportAsFixedFormat(int FixedFormat, text OutputFileName, int Intent, int PrintRange, int FromPage?, "
               "int ToPage?, bool ColorAsBlack?, bool IncludeBackground?, bool IncludeDocumentProperties?, "
               "bool IncludeStructureTags?, bool UseISO19005_1?, any FixedFormatExtClass?)",
               Export)
            .Since(12),
        Method("Close", CloseDocument),
    }};

Object Open(const Value& file) {
    const auto document = std::make_shared<Document>();
    document->Open(file.Text());
    return kDocument(*document);
}

const Kind kDocuments{"Documents",
                      {
                          Getter("Count", [] { return static_cast<short>(OpenDocuments().size()); }),
                          ItemGetter(),
                          Method("Open(file FileName)", Open),
                          Method("OpenEx(file FileName, short Flags)", Open),
                      }};

const Kind kApplication{"Application",
                        {
                            host::VersionText(),
                            host::WindowHandle("WindowHandle32"),
                            ActivePrinter().Since(10),
                            Getter("Documents", [] { return ListDocuments(kDocuments, kDocument); }),
                            Property("AlertResponse", short{0}).Within(0, 7),
                            Method("Quit", host::Quit),
                        }};

const ApplicationTraits kVisio{
    .progId = L"Visio.InvisibleApp",
    .caption = "Microsoft Visio",
    .windowClass = L"VISIOA",
    .kind = kApplication,
    .general = {0x86DB0898, "An exception occurred."},
    .cannotOpen = {0x86DB0898, "The file could not be opened."},
};

}  // namespace
}  // namespace standin::office

int main() { return standin::office::host::Serve(standin::office::kVisio); }
