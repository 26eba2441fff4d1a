#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The first line of a test document. Without it a file is a real document.
inline constexpr std::string_view kScriptMark = "#script";

/// Tells a stand-in what to be and do: one directive a line, a keyword and its arguments. Arguments are separated by
/// blanks; one in double quotes may hold blanks and the escapes \" \\ \n \r \t \f.
///
/// Every stand-in understands these, where POINT names a place at which it calls Reach:
///
///     delay POINT MS      sleep there
///     hang POINT          stay there for ever, without answering messages
///     crash POINT         die there of an access violation
///     exit POINT CODE     end the process there
///     await POINT NAME    wait there until the manual-reset event NAME is set
class Script {
public:
    using Arguments = std::vector<std::string>;

    struct Directive {
        std::string keyword;
        Arguments arguments;
    };

    Script() = default;
    explicit Script(std::string_view text);

    /// The script that a test document consists of; none for a real document or a missing file.
    static std::optional<Script> FromDocument(const std::wstring& path);
    /// The script that a test has left for every process of the stand-in `fileName`, for what happens before or without
    /// a document. Empty when there is none.
    static Script ForHost(std::string_view fileName);
    static std::wstring HostScriptPath(std::string_view fileName);

    const std::vector<Directive>& Directives() const { return m_directives; }
    /// The arguments of each directive with this keyword.
    std::vector<Arguments> All(std::string_view keyword) const;
    /// Whether there is such a directive and, if `firstArgument` is given, with that one.
    bool Has(std::string_view keyword, std::string_view firstArgument = {}) const;
    /// The first argument of the last directive with this keyword.
    std::string Text(std::string_view keyword, std::string_view fallback = {}) const;
    int Number(std::string_view keyword, int fallback) const;

    /// Carries out the directives for `point`.
    void Reach(std::string_view point) const;

private:
    std::vector<Directive> m_directives;
};

}  // namespace standin
