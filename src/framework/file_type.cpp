// How CPrintJob tells the kind of an input.
#include <zavprnlib/print_job.h>

#include <shlwapi.h>
#include <wrl/client.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/table.h"
#include "core/text.h"
#include "core/unicode.h"
#include "framework/ascii_prolog.h"
#include "system/files.h"
#include "system/xml_lite_module.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::wstring_view kFileScheme = L"file:///";

// clang-format off
constexpr std::pair<std::wstring_view, prnFileType> kExtensions[] = {
    {L".doc", prnFileWord}, {L".docx", prnFileWord}, {L".rtf", prnFileWord}, {L".eml", prnFileWord},
    {L".msg", prnFileOutlookMessage},
    {L".xls", prnFileExcel}, {L".xlsx", prnFileExcel},
    {L".ppt", prnFilePowerPoint}, {L".pptx", prnFilePowerPoint}, {L".pps", prnFilePowerPoint},
    {L".vsd", prnFileVisio}, {L".vsdx", prnFileVisio},
    {L".pub", prnFilePublisher}, {L".pubx", prnFilePublisher},
    {L".xsn", prnFileInfoPath},
    {L".htm", prnFileHTML}, {L".html", prnFileHTML}, {L".mht", prnFileHTML}, {L".xhtml", prnFileHTML},
    {L".txt", prnFileText},
    {L".wpd", prnFileWordPerfect},
    {L".jtd", prnFileIchitaro},
    {L".bmp", prnFileImage}, {L".ico", prnFileImage}, {L".gif", prnFileImage}, {L".jpg", prnFileImage},
    {L".jpe", prnFileImage}, {L".jpeg", prnFileImage}, {L".png", prnFileImage}, {L".tif", prnFileImage},
    {L".tiff", prnFileImage}, {L".wmf", prnFileImage}, {L".emf", prnFileImage}, {L".exif", prnFileImage},
    {L".xps", prnFileXPS},
    {L".chm", prnFileCHM},
    {L".xml", prnFileXML},
    {L".odt", prnFileOpenOffice}, {L".sxw", prnFileOpenOffice}, {L".ods", prnFileOpenOffice},
    {L".sxc", prnFileOpenOffice}, {L".odp", prnFileOpenOffice}, {L".sxi", prnFileOpenOffice},
    {L".odg", prnFileOpenOffice}, {L".sxd", prnFileOpenOffice},
};
// clang-format on

constexpr std::wstring_view kApplicationInstruction = L"mso-application";
// Office names the application at the very start of its files. A prolog past this bound is no Office document's, and
// the bound holds what a hostile file makes the parser keep.
constexpr DWORD kPrologLimit = 64 * 1024;

constexpr std::pair<std::wstring_view, prnXMLType> kXmlApplications[] = {
    {L"word.document", prnXmlWord},
    {L"excel.sheet", prnXmlExcel},
    {L"infopath.document", prnXmlInfoPath},
};

constexpr std::pair<prnXMLType, prnFileType> kXmlFileTypes[] = {
    {prnXmlWord, prnFileWord},
    {prnXmlExcel, prnFileExcel},
    {prnXmlInfoPath, prnFileInfoPath},
};

constexpr std::pair<std::wstring_view, prnFileType> kPrograms[] = {
    {L"WINWORD", prnFileWord},  {L"EXCEL", prnFileExcel},     {L"POWERPNT", prnFilePowerPoint},
    {L"VISIO", prnFileVisio},   {L"MSPUB", prnFilePublisher}, {L"INFOPATH", prnFileInfoPath},
    {L"IEXPLORE", prnFileHTML}, {L"NOTEPAD", prnFileText},    {L"WPWIN", prnFileWordPerfect},
    {L"TARO", prnFileIchitaro},
};

// As a key for Lookup, it matches the first row whose text it contains.
struct Containing {
    std::wstring text;
    bool operator==(std::wstring_view part) const { return Contains(text, part); }
};

// What XmlLite fails with where it cannot decode what it reads.
constexpr HRESULT kUndecodable[] = {static_cast<HRESULT>(MX_E_ENCODING), static_cast<HRESULT>(MX_E_ENCODINGSWITCH),
                                    static_cast<HRESULT>(MX_E_ENCODINGSIGNATURE), static_cast<HRESULT>(WC_E_ENCNAME)};

// The data of the first application instruction before the root element; empty when there is none. A document type
// ends the search, and nothing outside the file is read.
std::wstring ReadApplicationInstruction(const wchar_t* path) {
    std::vector<BYTE> prolog(kPrologLimit);
    prolog.resize(ReadFileStart(path, prolog.data(), kPrologLimit));
    Microsoft::WRL::ComPtr<IStream> stream;
    stream.Attach(SHCreateMemStream(prolog.data(), static_cast<UINT>(prolog.size())));
    const XmlLiteModule xmlLite;
    Microsoft::WRL::ComPtr<IXmlReader> reader;
    if (!stream || FAILED(xmlLite.CreateReader(reader.GetAddressOf())) ||
        FAILED(reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit)) ||
        FAILED(reader->SetProperty(XmlReaderProperty_XmlResolver, 0)) || FAILED(reader->SetInput(stream.Get())))
        return {};

    XmlNodeType type = XmlNodeType_None;
    bool decodedAny = false;
    HRESULT read = S_OK;
    while ((read = reader->Read(&type)) == S_OK && type != XmlNodeType_Element) {
        decodedAny = true;
        const wchar_t* name = nullptr;
        if (type != XmlNodeType_ProcessingInstruction || FAILED(reader->GetLocalName(&name, nullptr)) ||
            name != kApplicationInstruction)
            continue;
        const wchar_t* data = nullptr;
        UINT length = 0;
        return SUCCEEDED(reader->GetValue(&data, &length)) ? std::wstring{data, length} : std::wstring{};
    }
    // XmlLite knows few encodings (under Wine, hardly more than UTF-8 and little-endian UTF-16), and on some that it
    // does not know it ends at once as if the file were empty. The encodings that Office writes keep the ASCII
    // characters of the markup, so there the instruction is looked for among those, under the same rules.
    const bool undecodable =
        std::ranges::find(kUndecodable, read) != std::end(kUndecodable) || (read == S_FALSE && !decodedAny);
    return undecodable ? FindInstructionInAsciiProlog(prolog, kApplicationInstruction) : std::wstring{};
}

}  // namespace

prnFileType CPrintJob::_GetFileType(const wchar_t* input) {
    std::wstring path{TextOrEmpty(input)};
    if (path.starts_with(kFileScheme)) {
        path.erase(0, kFileScheme.size());
        std::ranges::replace(path, L'/', L'\\');
    } else if (Contains(path, L"://")) {
        return PathIsURLW(input) ? prnFileHTML : prnFileUnknown;
    }

    const std::wstring extension = LowerCaseExtension(path);
    if (extension.empty()) return prnFileNoExtension;
    const prnFileType type = Lookup(kExtensions, extension, prnFileUnknown);
    if (type == prnFileXML) return Lookup(kXmlFileTypes, _GetXmlType(path.c_str()), prnFileXML);
    return type == prnFileUnknown ? _GetFileTypeFromExecutable(path.c_str()) : type;
}

prnXMLType CPrintJob::_GetXmlType(const wchar_t* path) {
    if (!PathFileExistsW(path)) return prnXmlNone;
    return ValueOr(prnXmlNone, [path] {
        return Lookup(kXmlApplications, Containing{ToLower(ReadApplicationInstruction(path))}, prnXmlNone);
    });
}

prnFileType CPrintJob::_GetFileTypeFromExecutable(const wchar_t* path) {
    Containing program;
    GetExecutableNameForFile(path, program.text);
    return Lookup(kPrograms, program, prnFileUnknown);
}

}  // namespace zav::ornivex::printer
