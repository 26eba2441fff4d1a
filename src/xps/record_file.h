#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "system/line_file.h"
#include "system/unpack_budget.h"
#include "xps/path_geometry.h"

namespace zav::ornivex::printer {

/// The lines of a links structure file, written the same under every locale.
class RecordFile : public LineFile {
public:
    /// Each line is taken from `budget`, which must outlive the file.
    RecordFile(const std::wstring& path, UnpackBudget& budget) : LineFile{path}, m_budget{budget} {}

    /// Writes the keyword and the fields as one line. Narrow text stands as it is, wide text becomes four hexadecimal
    /// digits a code unit, and a real number has six significant digits. Throws PackageTooLarge when the budget is
    /// spent.
    template <class... Fields>
    void Write(std::string_view keyword, const Fields&... fields) {
        m_line = keyword;
        (AddField(fields), ...);
        if (!m_budget.Take(m_line.size() + kLineEndSize)) throw PackageTooLarge{};
        Append(m_line);
        EndLine();
    }

private:
    static constexpr std::size_t kLineEndSize = 2;

    void AddField(std::string_view text);
    void AddField(std::wstring_view text);
    void AddField(std::int32_t number);
    void AddField(double number);
    void AddField(PagePoint point);
    void AddField(const PageRect& area);

    UnpackBudget& m_budget;
    std::string m_line;
};

}  // namespace zav::ornivex::printer
