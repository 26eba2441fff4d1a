#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// Adds a line to the journal of `who`: a stand-in's file name, or "printer". Any process may, at any time.
void Record(std::string_view who, std::string_view line);

std::vector<std::string> ReadJournal(std::string_view who);
void ClearJournal(std::string_view who);

}  // namespace standin
