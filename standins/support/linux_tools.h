#pragma once

#include <string>
#include <vector>

namespace standin {

/// The Linux name of a Windows path, which need not exist.
std::string LinuxPath(const std::wstring& path);

struct ToolResult {
    int exitCode;
    std::string output;  ///< Standard output; standard error is dropped.
};

/// Runs a Linux program from within Wine, for at most two minutes, and waits for it.
ToolResult RunTool(const std::vector<std::string>& command);

}  // namespace standin
