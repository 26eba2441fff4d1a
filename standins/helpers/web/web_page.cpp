/*
 * Turns a path or a URL into a local file, all within the constructor. Fetch settles m_path first:
 * a file URL becomes its path, and any other is downloaded. RecodeUnlessUtf8 then reads whatever
 * m_path names and, for an HTML file that is not valid UTF-8, points m_path at an ASCII copy in a
 * folder of its own, which the destructor removes.
 */
#include "web_page.h"

#include <windows.h>

#include <shlwapi.h>
#include <urlmon.h>

#include "support/linux_tools.h"

namespace standin {
namespace {

constexpr UINT kWestern = 1252;

/// The code page that the page declares; without one, the western.
UINT CodePageOf(std::string html) {
    static const std::map<std::string, UINT> kNamed{
        {"utf-8", CP_UTF8}, {"iso-8859-1", kWestern}, {"shift_jis", 932}, {"x-sjis", 932}, {"gb2312", 936},
        {"gbk", 936},       {"ks_c_5601-1987", 949},  {"euc-kr", 949},    {"big5", 950},   {"koi8-r", 20866},
    };
    // The number after the prefix is added to the base: "windows-1251" gives 0 + 1251, and
    // "iso-8859-2" gives 28590 + 2 = 28592.
    static const std::map<std::string, UINT> kNumbered{{"windows-", 0}, {"iso-8859-", 28590}};

    CharLowerBuffA(html.data(), static_cast<DWORD>(html.size()));
    // Without "charset" both searches return npos, and adding 1 wraps to 0. The name is then cut
    // from the start of the page, matches nothing below and falls through to the western code
    // page.
    const std::size_t start = html.find_first_not_of("\"' ", html.find_first_of("=", html.find("charset")) + 1);
    if (start == html.npos) return kWestern;
    const std::string name = html.substr(start, html.find_first_of("\"' ;/>", start) - start);
    if (kNamed.contains(name)) return kNamed.at(name);
    for (const auto& [prefix, base] : kNumbered) {
        const UINT codePage = name.starts_with(prefix) ? base + std::atoi(name.c_str() + prefix.size()) : 0;
        if (codePage != 0 && IsValidCodePage(codePage)) return codePage;
    }
    return kWestern;
}

// Byte 0xE9 of a western page becomes "&#233;". The result is plain ASCII, so the charset that the
// page still declares no longer matters.
std::string WithCharacterReferences(const std::string& html) {
    const int size = static_cast<int>(html.size());
    std::wstring wide(html.size(), L'\0');
    wide.resize(MultiByteToWideChar(CodePageOf(html), 0, html.data(), size, wide.data(), size));
    std::string ascii;
    for (const wchar_t c : wide)
        ascii += c < 0x80 ? std::string(1, static_cast<char>(c)) : "&#" + std::to_string(c) + ';';
    return ascii;
}

}  // namespace

WebPage::WebPage(const std::wstring& address) : m_path{address} {
    if (PathIsURLW(address.c_str())) Fetch(address);
    RecodeUnlessUtf8();
}

WebPage::~WebPage() {
    if (PathIsDirectoryW(m_recodedFolder.Path().c_str())) RunTool({"rm", "-rf", LinuxPath(m_recodedFolder.Path())});
}

void WebPage::Fetch(const std::wstring& url) {
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    if (SUCCEEDED(PathCreateFromUrlW(url.c_str(), path, &size, 0))) {
        m_path = path;
        return;
    }
    m_path = m_download.Path();
    if (FAILED(URLDownloadToFileW(nullptr, url.c_str(), m_path.c_str(), 0, nullptr))) DeleteFileW(m_path.c_str());
}

void WebPage::RecodeUnlessUtf8() {
    const std::string html = ReadWholeFile(m_path).value_or("");
    const bool utf16 = html.starts_with("\xFF\xFE") || html.starts_with("\xFE\xFF");
    if (utf16 || !PathMatchSpecW(m_path.c_str(), L"*.htm;*.html;*.xhtml") ||
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, html.c_str(), -1, nullptr, 0))
        return;

    // Links to the page's neighbours let the copy find its pictures.
    constexpr const char* kLinkNeighbours = R"(mkdir "$1" && ln -s "${0%/*}"/* "$1" && rm "$1/${0##*/}")";
    // The script removes the link to the page itself, because writing the copy through that link
    // would overwrite the original.
    if (RunTool({"sh", "-c", kLinkNeighbours, LinuxPath(m_path), LinuxPath(m_recodedFolder.Path())}).exitCode != 0)
        return;
    m_path = m_recodedFolder.Path() + L'\\' + PathFindFileNameW(m_path.c_str());
    WriteWholeFile(m_path, WithCharacterReferences(html));
}

}  // namespace standin
