#pragma once

#include <string>
#include <string_view>

#include "core/unique_handle.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer {

/// A text file that is written line by line. Unless Finish() succeeds, the file is deleted with this object.
class LineFile {
public:
    explicit LineFile(const std::wstring& path);

    bool IsGood() const { return static_cast<bool>(m_file); }

    /// Closes the file and hands it over: its path, or empty when any of it could not be written.
    std::wstring Finish();

protected:
    void Append(std::string_view text) { m_pending += text; }
    void EndLine();

private:
    void Flush();

    TempFileGuard m_guard;  // Before the handle, so that the file is closed by the time it is deleted.
    UniqueHandle m_file;
    std::string m_pending;
};

}  // namespace zav::ornivex::printer
