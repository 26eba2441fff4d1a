#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// Tells the other conversions of the user's processes in this session that a conversion is starting a host program,
/// and since when: a process of that program that began since may be its host, which nobody follows yet. A process
/// that ends, killed or not, starts nothing any more.
class HostStartMark {
public:
    HostStartMark() = default;
    HostStartMark(const HostStartMark&) = delete;
    HostStartMark& operator=(const HostStartMark&) = delete;
    ~HostStartMark() { End(); }

    /// Marks a start of the program of `imageName` from now on, in place of the one marked so far. Gives the moment.
    FILETIME Begin(const std::wstring& imageName);
    /// Once the conversion follows its host, or has failed. Any thread may call it.
    void End();

    /// When each of the starts of the program of `imageName` that are marked now began.
    static std::vector<FILETIME> Starts(const std::wstring& imageName);

private:
    std::mutex m_lock;
    UniqueHandle m_mark;  // A mapping that holds the moment.
};

}  // namespace zav::ornivex::printer
