#include "office/server/document.h"

#include <shlwapi.h>
#include <winspool.h>

#include <utility>

#include "office/server/dispatch.h"
#include "office/server/host.h"
#include "office/server/xps_package.h"
#include "printer/printer_side.h"
#include "support/files.h"
#include "support/text.h"

namespace standin::office {
namespace {

std::wstring WithoutPort(const std::wstring& printer) { return printer.substr(0, printer.rfind(L" on ")); }

/// Remembers the last one, as rendering is slow and a document is often opened twice.
std::optional<Pages> RenderReal(const std::wstring& file, const std::string& bytes) {
    static std::string lastBytes;
    static std::optional<Pages> lastPages;
    if (bytes != std::exchange(lastBytes, bytes)) lastPages = Render(file, Renderer::kLibreOffice);
    return lastPages;
}

}  // namespace

void Document::Load(const std::wstring& file) {
    path = file;
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) throw host::Traits().cannotOpen;
    if (!bytes->starts_with(kScriptMark)) {
        rendered = RenderReal(file, *bytes);
        if (!rendered) throw host::Traits().cannotOpen;
        return;
    }
    script = Script{*bytes};
    if (script.Has("unreadable")) throw host::Traits().cannotOpen;
    for (int page = 1; page <= script.Number("pages", 1); ++page)
        texts.push_back(script.Text("text", "Test") + " page " + std::to_string(page));
}

void Document::Open(const std::wstring& file) {
    Load(file);
    Occupy(file);
    OpenDocuments().push_back(Share(*this));
}

void Document::Occupy(const std::wstring& file) {
    path = file;
    m_file.reset(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
                 CloseHandle);
}

void Document::Close() {
    m_file.reset();
    m_closed = true;
    std::erase(OpenDocuments(), Share(*this));
}

void Document::Abandon() {
    if (leaksUnlessClosed) host::Journal("leak " + Utf8(PathFindFileNameW(path.c_str())));
    Close();
}

PageRange Document::Resolve(PageRange range) const {
    const int count = rendered ? rendered->count : static_cast<int>(texts.size());
    range = {std::max(range.first, 1), range.last < 1 ? count : std::min(range.last, count)};
    if (range.first > range.last) throw host::Traits().outOfRange;
    return range;
}

Pages Document::Select(PageRange range) const {
    const auto [first, last] = Resolve(range);
    if (rendered) return SelectPages(*rendered, first, last).value();
    return TextPages({texts.begin() + first - 1, texts.begin() + last});
}

void Document::Print(const std::wstring& printer, PageRange range, bool inBackground) const {
    const PrintRequest request{WithoutPort(printer), PathFindFileNameW(path.c_str()), Select(range),
                               host::Directions()};
    const auto print = [request] { standin::Print(request); };
    inBackground ? host::RunInBackground(print) : print();
}

void Document::Export(const std::wstring& file, FixedFormat format, PageRange range) const {
    const auto [first, last] = Resolve(range);
    const std::string bytes = format == FixedFormat::kPdf ? Select(range).pdf
                              : rendered                  ? XpsOfPictures(Select(range))
                                                          : XpsOfTexts(texts, first, last, script);
    if (!WriteWholeFile(file, bytes)) throw Error{host::Traits().general.number, "The file could not be saved."};
}

int PageBound(const Value& page, bool minusOneIsOpen) {
    if (page.IsEmpty() || (minusOneIsOpen && page.Int() == -1)) return 0;
    if (page.Int() < 1) throw host::Traits().outOfRange;
    return page.Int();
}

void CloseDocument(Document& document) {
    RecordCallTotals();
    document.Close();
}

std::vector<std::shared_ptr<Document>>& OpenDocuments() {
    static std::vector<std::shared_ptr<Document>> documents;
    return documents;
}

Object ListDocuments(const Kind& listKind, const Kind& documentKind) {
    return MakeList(listKind, [&documentKind] {
        Objects objects;
        for (const auto& document : OpenDocuments()) objects.push_back(documentKind(*document));
        return objects;
    });
}

bool IsLockedAgainst(const std::wstring& file, const Value& given) {
    const std::optional<Script> script = Script::FromDocument(file);
    const std::string password = script ? script->Text("password", host::Directions().Text("password")) : "";
    return !password.empty() && Wide(password) != given.Text();
}

FixedFormat FormatOf(const Value& number, int pdf, int xps) {
    if (number.Int() != pdf && number.Int() != xps) throw host::Traits().outOfRange;
    return number.Int() == pdf ? FixedFormat::kPdf : FixedFormat::kXps;
}

void RequirePrinter(const Value& printer) {
    std::wstring name = WithoutPort(printer.Text());
    HANDLE handle = nullptr;
    if (name.empty() || !OpenPrinterW(name.data(), &handle, nullptr))
        throw Error{host::Traits().general.number, "There is a printer error."};
    ClosePrinter(handle);
}

Member ActivePrinter() { return Property("ActivePrinter", L"").Initially(DefaultPrinter).OnPut(RequirePrinter); }

}  // namespace standin::office
