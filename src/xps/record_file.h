#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "system/line_file.h"
#include "xps/path_geometry.h"

namespace zav::ornivex::printer {

/// The lines of a links structure file, written the same under every locale.
class RecordFile : public LineFile {
public:
    using LineFile::LineFile;

    /// Writes the keyword and the fields as one line. Narrow text stands as it is, wide text becomes four hexadecimal
    /// digits a code unit, and a real number has six significant digits.
    template <class... Fields>
    void Write(std::string_view keyword, const Fields&... fields) {
        Append(keyword);
        (AddField(fields), ...);
        EndLine();
    }

private:
    void AddField(std::string_view text);
    void AddField(std::wstring_view text);
    void AddField(std::int32_t number);
    void AddField(double number);
    void AddField(PagePoint point);
    void AddField(const PageRect& area);
};

}  // namespace zav::ornivex::printer
