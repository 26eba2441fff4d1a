#pragma once

#include <zavprnlib/job_record.h>

#include <functional>
#include <optional>
#include <string>

namespace zav::ornivex::printer {

// The printer side and the receivers of a job's events take turns at one scrambled file that holds the job's record.
// The number in that file's name is the job number.

/// The path of a job's file: in the user's folder, or, when it is not there, in the machine's, where a printer side
/// under another account puts it. For 0 a new, empty file is made. Gives the job number, or 0 on failure.
DWORD GetExchangeFilePath(DWORD jobNumber, std::wstring& path);

/// False, with `record` as it was, when the file is missing, short or damaged.
bool ReadExchangeFile(_t_BCastOption& record, const std::wstring& path);
/// False too when `record.size` is not the record's size.
bool WriteExchangeFile(const _t_BCastOption& record, const std::wstring& path);

/// Where the record of an announced job was found.
struct JobRecordFile {
    std::wstring path;
    /// Whether no account but the trusted ones may read or change the file or its folders (IsTrustedFile,
    /// IsTrustedFolder). A record in the machine's folder is always trusted, or not found.
    bool trusted = false;
    /// Whether the record may be given secrets: its file is trusted, and the process that prints the job runs as the
    /// current user.
    bool mayHoldSecrets = false;
};

/// A record says that it is some job's when `isTheJobs` accepts it.
using JobRecordTest = std::function<bool(const _t_BCastOption& record, const JobRecordFile& file)>;

/// The record of an announced job. A leftover file of an older job with the same number may lie in the user's folder
/// as well as in the machine's, so the first of the two that holds a record for which `isTheJobs` holds is taken;
/// from the machine's folder, where any account may put a file, only a trusted one.
/// 0 is no job's number.
std::optional<JobRecordFile> ReadJobRecord(DWORD jobNumber, _t_BCastOption& record,
                                           const JobRecordTest& isTheJobs = nullptr);
/// Writes the record back where it was found. A receiver that is late does not bring back the file of a job that has
/// ended, and a file that was trusted must still be.
bool WriteJobRecord(const JobRecordFile& file, const _t_BCastOption& record);

/// Puts back what `asRead` holds in the fields of secrets: the digital-ID password, the banner and the two PDF
/// passwords. True when that changed the record.
bool WithholdSecrets(_t_BCastOption& record, const _t_BCastOption& asRead);

}  // namespace zav::ornivex::printer
