#include "office/server/xps_package.h"

#include <windows.h>
#include <zlib.h>

#include <sstream>

#include "support/files.h"
#include "support/linux_tools.h"

namespace standin::office {
namespace {

const std::string kXpsSchema = "http://schemas.microsoft.com/xps/2005/06";
const std::string kFontPart = "/Resources/Fonts/text.ttf";
constexpr int kPictureScale = 2;  ///< Pixels to an XPS unit.
constexpr int kUnitsPerInch = 96;

std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

/// An archive of stored entries.
class Zip {
public:
    void Add(const std::string& name, const std::string& bytes) {
        constexpr std::size_t kFirstOfJanuary1980 = 0x21;
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
        const std::string fields = LittleEndian(20, 2) + LittleEndian(0, 6) + LittleEndian(kFirstOfJanuary1980, 2) +
                                   LittleEndian(crc, 4) + LittleEndian(bytes.size(), 4) +
                                   LittleEndian(bytes.size(), 4) + LittleEndian(name.size(), 4);
        m_directory +=
            "PK\1\2" + LittleEndian(20, 2) + fields + std::string(10, '\0') + LittleEndian(m_entries.size(), 4) + name;
        m_entries += "PK\3\4" + fields + name + bytes;
        ++m_count;
    }

    std::string Bytes() const {
        return m_entries + m_directory + "PK\5\6" + LittleEndian(0, 4) + LittleEndian(m_count, 2) +
               LittleEndian(m_count, 2) + LittleEndian(m_directory.size(), 4) + LittleEndian(m_entries.size(), 4) +
               LittleEndian(0, 2);
    }

private:
    std::string m_entries;
    std::string m_directory;
    std::size_t m_count = 0;
};

std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return escaped;
}

std::string Relationship(const std::string& type, const std::string& target) {
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"R1\" Type=\"" +
           kXpsSchema + '/' + type + "\" Target=\"" + target + "\"/></Relationships>";
}

class Package {
public:
    void AddResource(const std::string& part, const std::string& bytes) { m_zip.Add(part.substr(1), bytes); }

    void AddPage(int width, int height, const std::string& content, const std::string& resource) {
        const std::string name = std::to_string(++m_pageCount) + ".fpage";
        m_zip.Add("Documents/1/Pages/" + name, "<FixedPage xmlns=\"" + kXpsSchema + "\" Width=\"" +
                                                   std::to_string(width) + "\" Height=\"" + std::to_string(height) +
                                                   "\" xml:lang=\"und\">" + content + "</FixedPage>");
        m_zip.Add("Documents/1/Pages/_rels/" + name + ".rels", Relationship("required-resource", resource));
        m_pageList += "<PageContent Source=\"Pages/" + name + "\"/>";
    }

    std::string Finish() {
        m_zip.Add("Documents/1/FixedDoc.fdoc",
                  "<FixedDocument xmlns=\"" + kXpsSchema + "\">" + m_pageList + "</FixedDocument>");
        m_zip.Add("FixedDocSeq.fdseq",
                  "<FixedDocumentSequence xmlns=\"" + kXpsSchema +
                      "\"><DocumentReference Source=\"/Documents/1/FixedDoc.fdoc\"/></FixedDocumentSequence>");
        m_zip.Add("_rels/.rels", Relationship("fixedrepresentation", "FixedDocSeq.fdseq"));
        m_zip.Add("[Content_Types].xml", R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="fdseq" ContentType="application/vnd.ms-package.xps-fixeddocumentsequence+xml"/>
<Default Extension="fdoc" ContentType="application/vnd.ms-package.xps-fixeddocument+xml"/>
<Default Extension="fpage" ContentType="application/vnd.ms-package.xps-fixedpage+xml"/>
<Default Extension="ttf" ContentType="application/vnd.ms-opentype"/>
<Default Extension="png" ContentType="image/png"/></Types>)");
        return m_zip.Bytes();
    }

private:
    Zip m_zip;
    std::string m_pageList;
    int m_pageCount = 0;
};

/// The file of the installed TrueType font that comes nearest to Arial.
std::string FontFile() {
    const HDC context = CreateCompatibleDC(nullptr);
    const HFONT font =
        CreateFontW(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_ONLY_PRECIS, 0, 0, FF_SWISS, L"Arial");
    SelectObject(context, font);
    const DWORD size = GetFontData(context, 0, 0, nullptr, 0);
    std::string bytes(size == GDI_ERROR ? 0 : size, '\0');
    GetFontData(context, 0, 0, bytes.data(), static_cast<DWORD>(bytes.size()));
    DeleteDC(context);
    DeleteObject(font);
    if (bytes.empty()) throw std::runtime_error{"no TrueType font is installed"};
    return bytes;
}

std::string Rectangle(int left, int top, int right, int bottom) {
    const auto point = [](int x, int y) { return std::to_string(x) + ',' + std::to_string(y) + ' '; };
    return "M " + point(left, top) + "L " + point(right, top) + point(right, bottom) + point(left, bottom) + 'Z';
}

std::string TextContent(const std::string& text, int page, const Script& script) {
    constexpr int kMargin = 96, kLineHeight = 20, kLinkWidth = 200;
    std::string content;
    int baseline = kMargin;
    const auto addLine = [&](const std::string& line) {
        baseline += kLineHeight;
        if (line.empty()) return;
        content += "<Glyphs Fill=\"#FF000000\" FontUri=\"" + kFontPart + "\" FontRenderingEmSize=\"16\" OriginX=\"" +
                   std::to_string(kMargin) + "\" OriginY=\"" + std::to_string(baseline) + "\" UnicodeString=\"" +
                   Escape(line) + "\"/>";
    };
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) addLine(line);
    for (const Script::Arguments& link : script.All("link")) {
        if ((link.size() > 1 ? std::stoi(link[1]) : 1) != page) continue;
        addLine(link.at(0));
        content += "<Path Fill=\"#00000000\" FixedPage.NavigateUri=\"" + Escape(link[0]) + "\" Data=\"" +
                   Rectangle(kMargin, baseline - 16, kMargin + kLinkWidth, baseline + 4) + "\"/>";
    }
    return content;
}

int BigEndianAt(const std::string& bytes, std::size_t offset) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

}  // namespace

std::string XpsOfTexts(const std::vector<std::string>& texts, int first, int last, const Script& script) {
    constexpr int kA4Width = 794, kA4Height = 1123;
    Package package;
    package.AddResource(kFontPart, FontFile());
    for (int page = first; page <= last; ++page)
        package.AddPage(kA4Width, kA4Height, TextContent(texts[page - 1], page, script), kFontPart);
    return package.Finish();
}

std::string XpsOfPictures(const Pages& pages) {
    constexpr std::size_t kPngWidthAt = 16, kPngHeightAt = 20;
    const ScratchFile pdf{L".pdf"};
    WriteWholeFile(pdf.Path(), pages.pdf);

    Package package;
    for (int page = 1; page <= pages.count; ++page) {
        const std::string png =
            RunTool({"mutool", "draw", "-q", "-F", "png", "-o", "-", "-r",
                     std::to_string(kUnitsPerInch * kPictureScale), LinuxPath(pdf.Path()), std::to_string(page)})
                .output;
        const int width = BigEndianAt(png, kPngWidthAt) / kPictureScale;
        const int height = BigEndianAt(png, kPngHeightAt) / kPictureScale;
        const std::string part = "/Resources/Images/" + std::to_string(page) + ".png";
        const std::string box = "\"0,0," + std::to_string(width) + ',' + std::to_string(height) + '"';
        package.AddResource(part, png);
        package.AddPage(width, height,
                        "<Path Data=\"" + Rectangle(0, 0, width, height) + "\"><Path.Fill><ImageBrush ImageSource=\"" +
                            part + "\" Viewbox=" + box + " Viewport=" + box +
                            " ViewboxUnits=\"Absolute\" ViewportUnits=\"Absolute\"/></Path.Fill></Path>",
                        part);
    }
    return package.Finish();
}

}  // namespace standin::office
