/*
 * Reads a zip archive with minizip over a ZipSource and writes its entries to files. The
 * constructor notes where each entry is; GoToEntry then makes one of them minizip's current entry,
 * and the header, extra field and data are read from there. Callers get a ZipEntryInfo first and
 * hand it to ExtractZipEntry, or several to ExtractJoined, and both copy through Fill. The current
 * entry and the transfer buffer are shared, so calls must not overlap. Errors come back as a
 * ZipResult, but a spent folder budget throws.
 */
#include "xps/zip_archive.h"

#include <algorithm>

#include "core/byte_reader.h"
#include "core/unicode.h"
#include "system/files.h"
#include "xps/part_names.h"

namespace zav::ornivex::printer {
namespace {

constexpr unsigned kTransferSize = 16384;
constexpr uLong kEncryptedFlag = 1;

ZipSource& SourceOf(void* stream) { return *static_cast<ZipSource*>(stream); }

unzFile OpenZipArchive(ZipSource& source) {
    // The source serves as both `opaque` and the stream: opening hands it back and ignores the
    // name, and closing does nothing, as ZipArchive owns it. The lambdas capture nothing because
    // minizip takes plain function pointers.
    zlib_filefunc64_def functions{
        .zopen64_file = [](void* opaque, const void*, int) { return opaque; },
        .zread_file =
            [](void*, void* stream, void* target, uLong size) {
                return static_cast<uLong>(SourceOf(stream).Read({static_cast<std::uint8_t*>(target), size}));
            },
        .ztell64_file = [](void*, void* stream) -> ZPOS64_T { return SourceOf(stream).Position(); },
        .zseek64_file =
            [](void*, void* stream, ZPOS64_T offset, int origin) {
                ZipSource& file = SourceOf(stream);
                // `offset` is unsigned, so a step back arrives wrapped around and the addition
                // wraps it back: -30 from position 100 gives 70.
                if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += file.Position();
                if (origin == ZLIB_FILEFUNC_SEEK_END) offset += file.Size();
                file.Seek(offset);
                return 0L;
            },
        .zclose_file = [](void*, void*) { return 0; },
        // Every short read is an error: minizip would take an end of file within a header for zeros.
        .zerror_file = [](void*, void*) { return 1; },
        .opaque = &source,
    };
    return unzOpen2_64("", &functions);
}

DWORD AttributesOf(const unz_file_info64& header) {
    constexpr uLong kWindowsLikeHosts[] = {0, 7, 11, 14};
    constexpr DWORD kWindowsBits = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                   FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE;
    // The high byte of `version` tells the host that made the entry. For the listed ones the low
    // bits are Windows attributes already: 0x21 gives READONLY and ARCHIVE.
    if (std::ranges::count(kWindowsLikeHosts, header.version >> 8)) return header.external_fa & kWindowsBits;

    constexpr uLong kUnixOwnerWrite = 1ul << 23;
    constexpr uLong kUnixDirectory = 1ul << 30;
    // Otherwise the upper 16 bits are taken as a Unix mode. 0x41ED0000, a folder with mode 755,
    // has bits 30 and 23 and gives ARCHIVE and DIRECTORY; 0x81240000, a file with mode 444, has
    // neither and gives ARCHIVE and READONLY.
    return FILE_ATTRIBUTE_ARCHIVE | (header.external_fa & kUnixOwnerWrite ? 0 : FILE_ATTRIBUTE_READONLY) |
           (header.external_fa & kUnixDirectory ? FILE_ATTRIBUTE_DIRECTORY : 0);
}

/// Zero, which leaves a file's time as it is, for an impossible date.
FILETIME FromDosTime(uLong dateAndTime) {
    FILETIME local{};
    FILETIME utc{};
    // The high word is the date and the low word the time. DOS times carry no zone and are taken
    // as local.
    if (DosDateTimeToFileTime(HIWORD(dateAndTime), LOWORD(dateAndTime), &local)) LocalFileTimeToFileTime(&local, &utc);
    return utc;
}

FILETIME FromUnixTime(std::int32_t seconds) {
    constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // The constant makes the sum 64 bits wide, and it stays positive even for the lowest
    // `seconds`. One second after the start of 1970 gives 116444736010000000 ticks.
    const std::int64_t ticks = (seconds + kSecondsFrom1601To1970) * kTicksPerSecond;
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

/// The data of the extended timestamp record; empty when there is none.
Bytes FindTimestampRecord(Bytes extraField) {
    // The bytes U and T, read as a little-endian number, give 0x5455.
    constexpr std::uint16_t kTimestampId = 'U' | 'T' << 8;
    constexpr std::size_t kRecordHeaderSize = 4;
    for (ByteReader records{extraField, "Invalid extra field"}; records.Remaining() > kRecordHeaderSize;) {
        const auto id = records.LittleEndian<std::uint16_t>();
        const auto size = records.LittleEndian<std::uint16_t>();
        // A size that runs past the field ends the search, so a damaged extra field counts as one
        // without times.
        if (size > records.Remaining()) break;
        // Take runs for records of every id, which is what moves the reader on to the next one.
        if (const Bytes data = records.Take(size); id == kTimestampId) return data;
    }
    return {};
}

void ApplyTimestampRecord(Bytes record, ZipEntryInfo& info) {
    if (record.empty()) return;
    // The low three bits tell which times follow, in the order of the loop, and an absent one
    // takes up no bytes. With flags 5 and eight bytes, the first four are the modification time
    // and the rest the creation time; the access time keeps its earlier value.
    unsigned flags = record.front();
    ByteReader times{record.subspan(1), "Invalid timestamp record"};
    for (FILETIME* time : {&info.modificationTime, &info.accessTime, &info.creationTime}) {
        if (flags & 1 && times.Remaining() >= sizeof(std::int32_t))
            *time = FromUnixTime(times.LittleEndian<std::int32_t>());
        flags >>= 1;
    }
}

/// Makes `base` and each folder below it that a backslash in `path` closes, each new one taken from `budget`.
void CreateFolders(const std::wstring& base, const std::wstring& path, UnpackBudget& budget) {
    for (std::size_t end = base.size() - 1; end != path.npos; end = path.find(L'\\', end + 1)) {
        // The call fails for a folder that exists, which therefore costs no budget. Any other
        // failure is passed over here and shows when the file is created.
        if (CreateDirectoryW(path.substr(0, end).c_str(), nullptr) && !budget.TakeFolder()) throw PackageTooLarge{};
    }
}

UniqueHandle CreateTarget(const std::wstring& base, const std::wstring& path, DWORD attributes, UnpackBudget& budget) {
    const auto create = [&](DWORD disposition) {
        // A read-only attribute given at creation does not hinder writing through this same
        // handle.
        return UniqueHandle{CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, attributes, nullptr)};
    };
    // Most entries are new and find their folder made. Some file systems write a replaced file to the disk at once.
    if (UniqueHandle file = create(CREATE_NEW)) return file;
    // CREATE_NEW fails for a missing folder as well as for an existing file. Making the folders
    // answers the first, CREATE_ALWAYS the second by replacing the file.
    CreateFolders(base, path, budget);
    return create(CREATE_ALWAYS);
}

}  // namespace

// m_source is declared ahead of m_zip, which keeps its address: it must exist before the archive
// is opened and until it is closed.
ZipArchive::ZipArchive(const std::wstring& path)
    : m_source{path}, m_zip{OpenZipArchive(m_source)}, m_transferBuffer(kTransferSize) {
    // With no entries noted, GoToEntry turns every index down before the null handle could be
    // used.
    if (!m_zip) return;
    // Counted by walking, as the number that the archive states may be any.
    for (int step = unzGoToFirstFile(m_zip.Get()); step == UNZ_OK; step = unzGoToNextFile(m_zip.Get()))
        unzGetFilePos64(m_zip.Get(), &m_entries.emplace_back());
}

ZipResult ZipArchive::GetZipEntryClaim(std::size_t index, ZipEntryClaim& claim) {
    claim = {};
    unz_file_info64 header;
    std::wstring name;
    if (const ZipResult result = ReadCentralHeader(index, header, name); result != ZipResult::kOk) return result;
    claim = {.name = std::move(name), .uncompressedSize = header.uncompressed_size};
    return ZipResult::kOk;
}

ZipResult ZipArchive::GetZipEntryInfo(std::size_t index, ZipEntryInfo& info) {
    info = {};
    unz_file_info64 header;
    std::wstring name;
    if (const ZipResult result = ReadCentralHeader(index, header, name); result != ZipResult::kOk) return result;
    std::vector<std::uint8_t> extraField;
    // Relies on ReadCentralHeader having just made this entry the current one.
    if (const ZipResult result = ReadLocalExtraField(extraField); result != ZipResult::kOk) return result;

    // The DOS time stands in for all three times, and the timestamp record then replaces those
    // that it holds.
    const FILETIME time = FromDosTime(header.dosDate);
    info = {.index = index,
            .name = std::move(name),
            .attributes = AttributesOf(header),
            .accessTime = time,
            .creationTime = time,
            .modificationTime = time,
            .compressedSize = header.compressed_size,
            .uncompressedSize = header.uncompressed_size,
            .encrypted = (header.flag & kEncryptedFlag) != 0};
    ApplyTimestampRecord(FindTimestampRecord(extraField), info);
    return ZipResult::kOk;
}

ZipResult ZipArchive::ExtractZipEntry(const ZipEntryInfo& entry, const std::wstring& folder, UnpackBudget& budget) {
    // Turns down a bad index before anything is made on the disk; Fill goes to the entry again.
    if (const ZipResult result = GoToEntry(entry.index); result != ZipResult::kOk) return result;
    const std::wstring path = PartFilePath(folder, entry.name);
    if (path.empty()) return ZipResult::kCannotCreateFile;
    // Some writers mark a folder by its name alone.
    if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY || FileNameOf(entry.name).empty()) {
        // CreateFolders makes only what a backslash closes, so without one the entry's own folder
        // would be left out.
        CreateFolders(folder, WithBackslash(path), budget);
        return ZipResult::kOk;
    }

    UniqueHandle file = CreateTarget(folder, path, entry.attributes, budget);
    if (!file) return ZipResult::kCannotCreateFile;
    const ZipResult result = Fill(file, path, {&entry, 1});
    // The times come after the last write, which would otherwise change the modification time
    // again.
    if (result == ZipResult::kOk)
        SetFileTime(file.Get(), &entry.creationTime, &entry.accessTime, &entry.modificationTime);
    return result;
}

ZipResult ZipArchive::ExtractJoined(std::span<const ZipEntryInfo> pieces, const std::wstring& folder,
                                    const std::wstring& partName, UnpackBudget& budget) {
    const std::wstring path = PartFilePath(folder, partName);
    if (path.empty()) return ZipResult::kCannotCreateFile;
    CreateFolders(folder, path, budget);
    // CREATE_NEW keeps an existing part from being overwritten, and the return below comes before
    // Fill could remove it.
    UniqueHandle file{CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!file) return ZipResult::kCannotCreateFile;
    return Fill(file, path, pieces);
}

ZipResult ZipArchive::Fill(UniqueHandle& file, const std::wstring& path, std::span<const ZipEntryInfo> entries) {
    for (const ZipEntryInfo& entry : entries) {
        ZipResult result = GoToEntry(entry.index);
        if (result == ZipResult::kOk) result = CopyData(entry, file.Get());
        if (result == ZipResult::kOk) continue;
        // The file was opened without sharing, so it has to be closed before it can be deleted.
        file.Reset();
        RemoveFile(path);
        return result;
    }
    return ZipResult::kOk;
}

ZipResult ZipArchive::GoToEntry(std::size_t index) {
    if (index >= m_entries.size()) return ZipResult::kBadArgument;
    return unzGoToFilePos64(m_zip.Get(), &m_entries[index]) == UNZ_OK ? ZipResult::kOk : ZipResult::kReadFailed;
}

ZipResult ZipArchive::ReadCentralHeader(std::size_t index, unz_file_info64& header, std::wstring& name) {
    if (const ZipResult result = GoToEntry(index); result != ZipResult::kOk) return result;
    // minizip adds no terminator to a name that fills the buffer. The spare zero at the end closes
    // one that is cut at MAX_PATH bytes.
    char narrow[MAX_PATH + 1]{};
    if (unzGetCurrentFileInfo64(m_zip.Get(), &header, narrow, MAX_PATH, nullptr, 0, nullptr, 0) != UNZ_OK)
        return ZipResult::kReadFailed;
    name = SanitizeEntryName(MultiByteToWideString(CP_UTF8, narrow));
    return ZipResult::kOk;
}

ZipResult ZipArchive::ReadLocalExtraField(std::vector<std::uint8_t>& field) {
    constexpr int kWithoutInflating = 1;
    if (unzOpenCurrentFile2(m_zip.Get(), nullptr, nullptr, kWithoutInflating) != UNZ_OK)
        return ZipResult::kBadLocalHeader;
    // Closes the entry on both outcomes, so that CopyData can open it afresh for inflating.
    const Unique<unzFile, &unzCloseCurrentFile> openEntry{m_zip.Get()};
    // The call without a buffer gives the size, or a negative error that counts as 0 here; the
    // second call decides the result.
    field.resize(std::max(unzGetLocalExtrafield(m_zip.Get(), nullptr, 0), 0));
    const int read = unzGetLocalExtrafield(m_zip.Get(), field.data(), static_cast<unsigned>(field.size()));
    return read >= 0 ? ZipResult::kOk : ZipResult::kReadFailed;
}

ZipResult ZipArchive::CopyData(const ZipEntryInfo& entry, HANDLE file) {
    if (entry.encrypted) return ZipResult::kPasswordNeeded;
    if (unzOpenCurrentFile(m_zip.Get()) != UNZ_OK) return ZipResult::kBadData;

    // An entry that a failure leaves open is closed by minizip with the next one, or with the archive.
    for (std::uint64_t left = entry.uncompressedSize; left > 0;) {
        const int count = unzReadCurrentFile(m_zip.Get(), m_transferBuffer.data(), kTransferSize);
        // Zero is a failure too, since bytes are still due. An entry of 40000 bytes comes as
        // 16384, 16384 and 7232, and an empty one skips the loop.
        if (count <= 0) return ZipResult::kBadData;
        DWORD written = 0;
        if (!WriteFile(file, m_transferBuffer.data(), count, &written, nullptr) || written != static_cast<DWORD>(count))
            return ZipResult::kWriteFailed;
        left -= written;
    }
    // minizip compares the checksum on closing, and only when all the data has been read, as it
    // has here.
    const bool checksumMatches = unzCloseCurrentFile(m_zip.Get()) == UNZ_OK;
    return checksumMatches ? ZipResult::kOk : ZipResult::kBadData;
}

}  // namespace zav::ornivex::printer
