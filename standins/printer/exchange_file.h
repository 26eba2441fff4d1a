#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "printer/block.h"

namespace standin {

/// The job record, in the form that it has in the file.
namespace job_record {

inline constexpr std::size_t kSize = 27234;
inline constexpr std::size_t kWatchersOffset = 12;
inline constexpr std::size_t kWatcherCount = 10;
inline constexpr std::size_t kDevModeOffset = 64;
inline constexpr std::size_t kSettingsOffset = 284;

inline constexpr NumberField kRecordSize{0};
inline constexpr NumberField kFlags{4};
inline constexpr NumberField kOwner{8};
inline constexpr NumberField kPipeFlag{52};
inline constexpr NumberField kProcessId{56};
inline constexpr NumberField kSpoolerJob{60};
inline constexpr TextField kBanner{24508, 512};
inline constexpr TextField kDigitalIdPassword{25596, 33};
inline constexpr NumberField kPageFrom{25666};
inline constexpr NumberField kPageTo{25670};
inline constexpr TextField kDocumentName{25674, 260};
inline constexpr TextField kOutput{26194, 260};
inline constexpr TextField kDriverHint{26714, 260};

inline constexpr std::uint32_t kBannerFlag = 1;
inline constexpr std::uint32_t kRefusedFlag = 2;

}  // namespace job_record

/// The file through which the printer and the receivers share one job's record.
class ExchangeFile {
public:
    /// A new file, which is deleted with this object. A printer that runs under another account uses the machine's
    /// temporary folder instead of the user's folder.
    explicit ExchangeFile(bool otherAccount) : ExchangeFile{otherAccount, 0} {}
    /// The file of an announced job, as a receiver finds it in the user's folder.
    static ExchangeFile OfJob(UINT number) { return {false, number}; }
    ExchangeFile(const ExchangeFile&) = delete;
    ExchangeFile& operator=(const ExchangeFile&) = delete;
    ~ExchangeFile() {
        if (m_owned) DeleteFileW(m_path);
    }

    /// The job number; 0 when no file could be made.
    UINT Number() const { return m_number; }
    const wchar_t* Path() const { return m_path; }

    bool Write(const Block& record) const;
    /// None unless the file holds exactly one record.
    std::optional<Block> Read() const;

private:
    ExchangeFile(bool otherAccount, UINT number);

    bool m_owned;
    wchar_t m_path[MAX_PATH]{};
    UINT m_number = 0;
};

}  // namespace standin
