#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// Where the stand-ins keep their journals, host scripts and scratch files.
inline const std::wstring kHome = L"C:\\standins\\";

std::optional<std::string> ReadWholeFile(const std::wstring& path);
/// Replaces the file and never writes into it, as it may be a hard link that other prefixes share.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);

/// A new path among the stand-ins' scratch files. What lies there is deleted with this object.
class ScratchFile {
public:
    explicit ScratchFile(std::wstring_view extension);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

}  // namespace standin
