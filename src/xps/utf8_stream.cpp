#include "xps/utf8_stream.h"

#include <shlwapi.h>

#include <algorithm>

#include "core/errors.h"
#include "core/unicode.h"

namespace zav::ornivex::printer {
namespace {

using namespace std::string_view_literals;

constexpr ULONG kBlockSize = 16384;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
/// Gets the parser out of whatever construct the file broke off in, and then is a syntax error.
constexpr std::string_view kStopper = R"(<<-->?>]]>'"<<<<<<<<<<<<)";

/// `text` up to the end of its last tag, else up to its last ASCII character, else whole.
std::string_view CutAtSafePlace(std::string_view text) {
    auto last = std::find(text.rbegin(), text.rend(), '>');
    if (last == text.rend()) last = std::find_if(text.rbegin(), text.rend(), [](char byte) { return !(byte & 0x80); });
    return last == text.rend() ? text : std::string_view{text.begin(), last.base()};
}

}  // namespace

HRESULT Utf8Stream::Open(const std::wstring& path) {
    return SHCreateStreamOnFileW(path.c_str(), STGM_READ, m_file.GetAddressOf());
}

HRESULT Utf8Stream::QueryInterface(REFIID id, void** object) {
    *object = id == IID_IUnknown || id == IID_ISequentialStream ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT Utf8Stream::Read(void* target, ULONG capacity, ULONG* count) {
    const bool filled = Attempt([&] {
        while (m_file && m_ready.size() < capacity) ReadBlock();
    });
    const std::string_view piece = CutAtSafePlace(std::string_view{m_ready}.substr(0, filled ? capacity : 0));
    std::ranges::copy(piece, static_cast<char*>(target));
    if (count) *count = static_cast<ULONG>(piece.size());
    m_ready.erase(0, piece.size());
    return filled ? S_OK : E_OUTOFMEMORY;
}

Utf8Stream::Encoding Utf8Stream::EncodingOf(std::string_view start) {
    if (start.starts_with("\xFF\xFE") || start.starts_with("<\0"sv)) return Encoding::kUtf16LittleEndian;
    if (start.starts_with("\xFE\xFF") || start.starts_with("\0<"sv)) return Encoding::kUtf16BigEndian;
    return Encoding::kUtf8;
}

void Utf8Stream::ReadBlock() {
    char block[kBlockSize];
    ULONG size = 0;
    if (FAILED(m_file->Read(block, kBlockSize, &size)) || size < kBlockSize) m_file.Reset();
    const std::string_view bytes{block, size};

    const bool isFirst = m_encoding == Encoding::kUnknown;
    if (isFirst) m_encoding = EncodingOf(bytes);
    if (m_encoding == Encoding::kUtf8) {
        m_ready += bytes;
    } else {
        AppendUtf16(bytes);
        if (isFirst) DropDeclaration();
    }
    // No XML holds a zero, and the parser would take it for the end of the text.
    if (const std::size_t zero = m_ready.find('\0'); zero != m_ready.npos) {
        m_ready.resize(zero);
        m_file.Reset();
    }
    if (!m_file) m_ready += kStopper;
}

void Utf8Stream::AppendUtf16(std::string_view bytes) {
    const std::size_t high = m_encoding == Encoding::kUtf16BigEndian ? 0 : 1;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) m_units += MAKEWORD(bytes[1 - high], bytes[high]);
    const std::size_t whole = m_units.size() - (!m_units.empty() && IS_HIGH_SURROGATE(m_units.back()) ? 1 : 0);
    m_ready += WideToMultiByteString(CP_UTF8, std::wstring_view{m_units}.substr(0, whole));
    m_units.erase(0, whole);
}

// The declaration of a converted file would name the wrong encoding; a byte order mark names the right one.
void Utf8Stream::DropDeclaration() {
    if (m_ready.starts_with(kUtf8Mark)) m_ready.erase(0, kUtf8Mark.size());
    const std::size_t end = m_ready.starts_with("<?xml") ? m_ready.find("?>") : m_ready.npos;
    m_ready.replace(0, end == m_ready.npos ? 0 : end + "?>"sv.size(), kUtf8Mark);
}

}  // namespace zav::ornivex::printer
