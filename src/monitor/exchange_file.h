#pragma once

#include <zavprnlib/job_record.h>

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

/// The same for the file of an announced job. 0 is no job's number. A receiver that is late does not bring back
/// the file of a job that has ended.
bool ReadJobRecord(DWORD jobNumber, _t_BCastOption& record);
bool WriteJobRecord(DWORD jobNumber, const _t_BCastOption& record);

}  // namespace zav::ornivex::printer
