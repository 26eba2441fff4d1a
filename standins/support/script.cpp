#include "support/script.h"

#include <windows.h>

#include <algorithm>

#include "support/files.h"
#include "support/text.h"

namespace standin {
namespace {

char Unescape(char c) {
    // The position in the first list picks the character from the second: "t" is at 2 and gives a
    // tab. Others stand for themselves, which covers the escaped quote and backslash.
    const std::size_t known = std::string_view{"nrtf"}.find(c);
    return known == std::string_view::npos ? c : "\n\r\t\f"[known];
}

Script::Arguments SplitWords(std::string_view line) {
    Script::Arguments words;
    // The final ++i steps over the closing quote or the blank that ended a word. The line feed
    // "text "a b" 3" thus gives three words: text, a b and 3.
    for (std::size_t i = 0; (i = line.find_first_not_of(" \r", i)) != line.npos; ++i) {
        // Added before any character is read, so that "" counts as an empty argument.
        std::string& word = words.emplace_back();
        if (line[i] == '"') {
            while (++i < line.size() && line[i] != '"')
                word += line[i] == '\\' && i + 1 < line.size() ? Unescape(line[++i]) : line[i];
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\r') word += line[i++];
        }
    }
    return words;
}

}  // namespace

Script::Script(std::string_view text) {
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        // The last line may lack its line feed; it then ends with the text.
        end = std::min(text.find('\n', start), text.size());
        const Arguments words = SplitWords(text.substr(start, end - start));
        // Lines that start with # are comments, and so is the script mark itself.
        if (!words.empty() && !words[0].starts_with('#'))
            m_directives.push_back({words[0], {words.begin() + 1, words.end()}});
    }
}

std::optional<Script> Script::FromDocument(const std::wstring& path) {
    const std::string text = ReadWholeFile(path).value_or("");
    if (!text.starts_with(kScriptMark)) return std::nullopt;
    return Script{text};
}

Script Script::ForHost(std::string_view fileName) {
    return Script{ReadWholeFile(HostScriptPath(fileName)).value_or("")};
}

std::wstring Script::HostScriptPath(std::string_view fileName) { return kHome + Wide(fileName) + L".script"; }

std::vector<Script::Arguments> Script::All(std::string_view keyword) const {
    std::vector<Arguments> found;
    for (const Directive& directive : m_directives) {
        if (directive.keyword == keyword) found.push_back(directive.arguments);
    }
    return found;
}

bool Script::Has(std::string_view keyword, std::string_view firstArgument) const {
    return std::ranges::any_of(m_directives, [&](const Directive& directive) {
        return directive.keyword == keyword &&
               (firstArgument.empty() || (!directive.arguments.empty() && directive.arguments[0] == firstArgument));
    });
}

std::string Script::Text(std::string_view keyword, std::string_view fallback) const {
    const std::vector<Arguments> found = All(keyword);
    // The last directive decides alone: if it has no argument, the fallback is used even when an
    // earlier one has.
    return found.empty() || found.back().empty() ? std::string{fallback} : found.back()[0];
}

int Script::Number(std::string_view keyword, int fallback) const {
    const std::string text = Text(keyword);
    return text.empty() ? fallback : std::stoi(text);
}

// Goes through all directives for the point in script order: "delay start 500" followed by "exit
// start 3" sleeps half a second, then ends the process with code 3.
void Script::Reach(std::string_view point) const {
    for (const auto& [keyword, arguments] : m_directives) {
        if (arguments.empty() || arguments[0] != point) continue;
        if (keyword == "delay") Sleep(std::stoi(arguments.at(1)));
        if (keyword == "hang") Sleep(INFINITE);
        if (keyword == "crash") TerminateProcess(GetCurrentProcess(), EXCEPTION_ACCESS_VIOLATION);
        if (keyword == "exit") TerminateProcess(GetCurrentProcess(), std::stoi(arguments.at(1)));
        // CreateEventW opens the event if it exists already, so it does not matter which side
        // makes it first.
        if (keyword == "await")
            WaitForSingleObject(CreateEventW(nullptr, TRUE, FALSE, Wide(arguments.at(1)).c_str()), INFINITE);
    }
}

}  // namespace standin
