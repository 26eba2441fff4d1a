#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/unique_handle.h"
#include "system/temp_files.h"
#include "xps/path_geometry.h"

namespace zav::ornivex::printer {

/// The lines of a links structure file, written the same under every locale. Unless Finish() succeeds, the file is
/// deleted with this object.
class RecordFile {
public:
    explicit RecordFile(const std::wstring& path);

    bool IsGood() const { return static_cast<bool>(m_file); }

    /// Writes the keyword and the fields as one line. Narrow text stands as it is, wide text becomes four hexadecimal
    /// digits a code unit, and a real number has six significant digits.
    template <class... Fields>
    void Write(std::string_view keyword, const Fields&... fields) {
        m_pending += keyword;
        (AddField(fields), ...);
        EndLine();
    }

    /// Closes the file and hands it over: its path, or empty when any of it could not be written.
    std::wstring Finish();

private:
    void AddField(std::string_view text);
    void AddField(std::wstring_view text);
    void AddField(std::int32_t number);
    void AddField(double number);
    void AddField(PagePoint point);
    void AddField(const PageRect& area);
    void EndLine();
    void Flush();

    TempFileGuard m_guard;  // Before the handle, so that the file is closed by the time it is deleted.
    UniqueHandle m_file;
    std::string m_pending;
};

}  // namespace zav::ornivex::printer
