/*
 * Turns UTF-8 bytes into a stream of XML nodes, one for each successful Read. The constructor
 * decodes the whole part up to its first damage; Read then picks Markup or Text by the unit at
 * m_at, and these move m_at past what they took. Names, values and attributes stay in members
 * until a later Read, and the attribute moves only choose which of them the getters show. Damage
 * and the end of the text both go through Fail, after which no further node is handed out.
 */
#include "xml_tokenizer.h"

#include <algorithm>
#include <cstdint>

namespace zav::ornivex::printer::test {
namespace {

bool IsBlank(wchar_t unit) { return unit == L' ' || unit == L'\t' || unit == L'\n' || unit == L'\r'; }

// Every unit from 0x80 up passes, halves of surrogate pairs included, which is looser than the XML
// name rules.
bool IsNameStart(wchar_t unit) {
    return (unit >= L'a' && unit <= L'z') || (unit >= L'A' && unit <= L'Z') || unit == L'_' || unit == L':' ||
           unit >= 0x80;
}

bool IsNameUnit(wchar_t unit) {
    return IsNameStart(unit) || (unit >= L'0' && unit <= L'9') || unit == L'.' || unit == L'-';
}

/// A code point that XML allows in a document.
bool IsCharacter(std::uint32_t point) {
    return point == 0x9 || point == 0xA || point == 0xD || (point >= 0x20 && point < 0xD800) ||
           (point >= 0xE000 && point < 0xFFFE) || (point >= 0x10000 && point < 0x110000);
}

// Writes points above 0xFFFF as a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits
// give 0xD83D and lower ten 0xDE00.
void AppendUtf16(std::wstring& units, std::uint32_t point) {
    if (point < 0x10000) {
        units += static_cast<wchar_t>(point);
    } else {
        units += static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
        units += static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    }
}

/// The UTF-16 units of `bytes` up to the first that are not a sound UTF-8 character of XML, after any byte order mark.
std::wstring DecodeUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::wstring units;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[at]);
        // No sound character starts with 0x80 to 0xC1 or with 0xF5 and up; the length 0 ends the
        // decoding there.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        if (length == 0 || at + length > bytes.size()) break;
        // Keeps the lead byte's share of the point: for a length of 3 the mask is 0x7F >> 3 =
        // 0x0F.
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool sound = true;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<std::uint8_t>(bytes[at + i]);
            sound = sound && (next & 0xC0) == 0x80;
            point = point << 6 | (next & 0x3F);
        }
        // The least point that each length may carry, which turns away overlong forms: E0 80 80
        // gives 0, below 0x800.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!sound || point < kLeast[length] || !IsCharacter(point)) break;
        AppendUtf16(units, point);
        at += length;
    }
    return units;
}

// Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole name is kept.
std::wstring_view LocalPart(std::wstring_view name) { return name.substr(name.find(L':') + 1); }

}  // namespace

XmlTokenizer::XmlTokenizer(std::string_view utf8, std::size_t& nodes) : m_units{DecodeUtf8(utf8)}, m_nodes{nodes} {}

bool XmlTokenizer::Read(Node& node) {
    // Leaves any attribute of the last node, as the index need not fit the new node's list.
    m_attribute = 0;
    if (m_done || m_at == m_units.size()) return Fail();
    const bool read = m_units[m_at] == L'<' ? Markup(node) : Text(node);
    if (!read) return Fail();
    m_node = node;
    ++m_nodes;
    return true;
}

bool XmlTokenizer::Markup(Node& node) {
    const std::wstring_view rest = std::wstring_view{m_units}.substr(m_at);
    m_name.clear();
    m_value.clear();
    node = Node::kOther;
    if (rest.starts_with(L"<!--")) return Skip(L"<!--", L"-->");
    if (rest.starts_with(L"<?")) return Skip(L"<?", L"?>");
    // CDATA is character data, so it may stand only inside an open element.
    if (rest.starts_with(L"<![CDATA[")) return !m_open.empty() && Skip(L"<![CDATA[", L"]]>");
    if (rest.starts_with(L"<!")) return false;
    return rest.starts_with(L"</") ? EndTag(node) : StartTag(node);
}

// Works on locals and fills the members only once the tag is complete, so that a damaged tag
// leaves no half-read attributes.
bool XmlTokenizer::StartTag(Node& node) {
    if (m_rootClosed) return false;
    ++m_at;
    std::wstring name;
    if (!TakeName(name)) return false;
    std::vector<Attribute> attributes;
    for (;;) {
        // Blanks must part an attribute from what precedes it: a="1"b="2" fails because SkipBlanks
        // moved nothing before b.
        const std::size_t before = m_at;
        SkipBlanks();
        if (m_at == m_units.size()) return false;
        if (m_units[m_at] == L'>' || m_units.compare(m_at, 2, L"/>") == 0) break;
        Attribute attribute;
        if (m_at == before || !TakeName(attribute.name)) return false;
        SkipBlanks();
        if (m_at == m_units.size() || m_units[m_at++] != L'=') return false;
        SkipBlanks();
        if (m_at == m_units.size() || (m_units[m_at] != L'"' && m_units[m_at] != L'\'')) return false;
        const wchar_t quote = m_units[m_at++];
        while (m_at < m_units.size() && m_units[m_at] != quote) {
            const wchar_t unit = m_units[m_at];
            if (unit == L'<') return false;
            if (unit == L'&') {
                if (!TakeReference(attribute.value)) return false;
            } else {
                // A literal tab or line break becomes a space, while one written as a numbered
                // reference is kept by TakeReference.
                attribute.value += IsBlank(unit) ? L' ' : unit;
                ++m_at;
            }
        }
        // Running out of text means that the quote was never closed; otherwise this steps past it.
        if (m_at++ == m_units.size()) return false;
        const auto same = [&](const Attribute& other) { return other.name == attribute.name; };
        if (std::ranges::any_of(attributes, same)) return false;
        attributes.push_back(std::move(attribute));
    }
    m_empty = m_units[m_at] == L'/';
    m_at += m_empty ? 2 : 1;
    if (m_empty) {
        // An empty element gets no end tag, so with nothing open it is the whole root.
        m_rootClosed = m_open.empty();
    } else {
        m_open.push_back(name);
    }
    m_name = std::move(name);
    m_attributes = std::move(attributes);
    node = Node::kStartTag;
    return true;
}

bool XmlTokenizer::EndTag(Node& node) {
    m_at += 2;
    std::wstring name;
    if (!TakeName(name)) return false;
    SkipBlanks();
    // The name must be that of the innermost open element, which keeps the nesting sound; back()
    // is reached only when m_open is not empty.
    if (m_at == m_units.size() || m_units[m_at++] != L'>' || m_open.empty() || m_open.back() != name) return false;
    m_open.pop_back();
    m_rootClosed = m_open.empty();
    m_name = std::move(name);
    m_attributes.clear();
    node = Node::kEndTag;
    return true;
}

bool XmlTokenizer::Text(Node& node) {
    m_name.clear();
    m_value.clear();
    bool blank = true;
    while (m_at < m_units.size() && m_units[m_at] != L'<') {
        const wchar_t unit = m_units[m_at];
        blank = blank && IsBlank(unit);
        if (unit == L'&') {
            if (!TakeReference(m_value)) return false;
        } else {
            m_value += unit;
            ++m_at;
        }
    }
    // Outside the root only blanks may stand.
    if (m_open.empty() && !blank) return false;
    m_attributes.clear();
    node = blank ? Node::kOther : Node::kText;
    return true;
}

bool XmlTokenizer::Skip(std::wstring_view opening, std::wstring_view closing) {
    // The search starts behind the opening, so that the dashes of <!--> do not also close it.
    const std::size_t end = m_units.find(closing, m_at + opening.size());
    if (end == m_units.npos) return false;
    m_at = end + closing.size();
    m_attributes.clear();
    return true;
}

bool XmlTokenizer::TakeName(std::wstring& name) {
    if (m_at == m_units.size() || !IsNameStart(m_units[m_at])) return false;
    const std::size_t start = m_at;
    while (m_at < m_units.size() && IsNameUnit(m_units[m_at])) ++m_at;
    name.assign(m_units, start, m_at - start);
    // A qualified name has at most one colon, with a name on either side.
    const std::size_t colon = name.find(L':');
    return colon == name.npos || (colon > 0 && colon + 1 < name.size() && name.find(L':', colon + 1) == name.npos);
}

// The five named references and the numbered ones.
bool XmlTokenizer::TakeReference(std::wstring& into) {
    static constexpr std::pair<std::wstring_view, wchar_t> kNamed[] = {
        {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&amp;", L'&'}, {L"&apos;", L'\''}, {L"&quot;", L'"'}};
    const std::wstring_view rest = std::wstring_view{m_units}.substr(m_at);
    for (const auto& [reference, unit] : kNamed) {
        if (rest.starts_with(reference)) {
            into += unit;
            m_at += reference.size();
            return true;
        }
    }
    if (!rest.starts_with(L"&#")) return false;
    const bool hex = rest.starts_with(L"&#x");
    std::size_t at = hex ? 3 : 2;
    std::uint32_t point = 0;
    const std::size_t firstDigit = at;
    for (; at < rest.size() && rest[at] != L';'; ++at) {
        const wchar_t unit = rest[at];
        const int digit = unit >= L'0' && unit <= L'9'          ? unit - L'0'
                          : hex && unit >= L'a' && unit <= L'f' ? unit - L'a' + 10
                          : hex && unit >= L'A' && unit <= L'F' ? unit - L'A' + 10
                                                                : -1;
        // Checking before the multiplication keeps point from overflowing: it reaches at most
        // 0x10FFFF * 16 + 15 = 0x10FFFFFF, which fits in 32 bits.
        if (digit < 0 || point > 0x10FFFF) return false;
        point = point * (hex ? 16 : 10) + digit;
    }
    // Refuses a reference without its semicolon, without digits, or to a point such as 0 that XML
    // does not allow.
    if (at == rest.size() || at == firstDigit || !IsCharacter(point)) return false;
    AppendUtf16(into, point);
    // The one more is the semicolon, at which the loop stopped.
    m_at += at + 1;
    return true;
}

void XmlTokenizer::SkipBlanks() {
    while (m_at < m_units.size() && IsBlank(m_units[m_at])) ++m_at;
}

// Ends the reading for good: m_done makes each later Read fail too.
bool XmlTokenizer::Fail() {
    m_done = true;
    m_attributes.clear();
    return false;
}

std::optional<std::wstring_view> XmlTokenizer::LocalName() {
    return m_attribute ? LocalPart(m_attributes[m_attribute - 1].name) : LocalPart(m_name);
}

std::optional<std::wstring_view> XmlTokenizer::QualifiedName() {
    return m_attribute ? std::wstring_view{m_attributes[m_attribute - 1].name} : std::wstring_view{m_name};
}

std::optional<std::wstring_view> XmlTokenizer::Value() {
    return m_attribute ? std::wstring_view{m_attributes[m_attribute - 1].value} : std::wstring_view{m_value};
}

bool XmlTokenizer::MoveToAttribute(const wchar_t* name) {
    // An attribute in no namespace has no prefix; "xmlns" declares one.
    const auto found = std::ranges::find_if(
        m_attributes, [&](const Attribute& attribute) { return attribute.name == name && attribute.name != L"xmlns"; });
    // A miss leaves the position where it was.
    if (found == m_attributes.end()) return false;
    m_attribute = found - m_attributes.begin() + 1;
    return true;
}

bool XmlTokenizer::MoveToFirstAttribute() {
    if (m_attributes.empty()) return false;
    m_attribute = 1;
    return true;
}

bool XmlTokenizer::MoveToNextAttribute() {
    if (m_attribute == 0) return MoveToFirstAttribute();
    // At the last attribute the position stays there, so Value still answers for it.
    if (m_attribute == m_attributes.size()) return false;
    ++m_attribute;
    return true;
}

}  // namespace zav::ornivex::printer::test
