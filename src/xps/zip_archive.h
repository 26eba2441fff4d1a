#pragma once

#include <unzip.h>
#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/unique_handle.h"
#include "system/unpack_budget.h"
#include "xps/unpack_plan.h"
#include "xps/zip_source.h"

namespace zav::ornivex::printer {

enum class ZipResult : std::uint32_t {
    kOk = 0,
    kCannotCreateFile = 0x200,
    kWriteFailed = 0x400,
    kBadLocalHeader = 0x700,
    kReadFailed = 0x800,
    kPasswordNeeded = 0x1000,
    kBadArgument = 0x10000,
    kBadData = 0x5000000,
};

struct ZipEntryInfo {
    std::size_t index = 0;
    std::wstring name;  ///< Sanitised.
    DWORD attributes = 0;
    FILETIME accessTime{};
    FILETIME creationTime{};
    FILETIME modificationTime{};
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    bool encrypted = false;
};

/// Unpacks a zip archive entry by entry. A failure with one entry does not keep the others from being read.
class ZipArchive {
public:
    /// A file that is missing or no archive has no entries.
    explicit ZipArchive(const std::wstring& path);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    std::size_t EntryCount() const { return m_entries.size(); }

    /// Reads only the central directory. Leaves `claim` cleared on failure.
    ZipResult GetZipEntryClaim(std::size_t index, ZipEntryClaim& claim);
    /// Leaves `info` cleared on failure.
    ZipResult GetZipEntryInfo(std::size_t index, ZipEntryInfo& info);

    /// Writes an entry to PartFilePath(folder, entry.name), making the folders on the way. A failure leaves no file.
    /// Each folder made takes its block from `budget`: throws PackageTooLarge when that is spent.
    ZipResult ExtractZipEntry(const ZipEntryInfo& entry, const std::wstring& folder, UnpackBudget& budget);

    /// Writes the data of the `pieces` one after the other to PartFilePath(folder, partName), which must not exist yet.
    /// A failure leaves no file. Folders are taken from `budget` as by ExtractZipEntry.
    ZipResult ExtractJoined(std::span<const ZipEntryInfo> pieces, const std::wstring& folder,
                            const std::wstring& partName, UnpackBudget& budget);

private:
    ZipResult GoToEntry(std::size_t index);
    ZipResult ReadCentralHeader(std::size_t index, unz_file_info64& header, std::wstring& name);
    ZipResult ReadLocalExtraField(std::vector<std::uint8_t>& field);
    ZipResult CopyData(const ZipEntryInfo& entry, HANDLE file);
    /// Copies the data of the entries in their order; a failure removes the file.
    ZipResult Fill(UniqueHandle& file, const std::wstring& path, std::span<const ZipEntryInfo> entries);

    ZipSource m_source;
    Unique<unzFile, &unzClose> m_zip;
    std::vector<unz64_file_pos> m_entries;
    std::vector<std::uint8_t> m_transferBuffer;
};

}  // namespace zav::ornivex::printer
