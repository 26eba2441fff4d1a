#pragma once

#include "support/jobs.h"

namespace zav::ornivex::printer::test {

inline constexpr const char* kWordHost = "WINWORD.EXE";

/// What follows `start` on the lines of Word's journal that begin with it.
inline std::vector<std::string> WordCalls(std::string_view start) { return JournalEntries(kWordHost, start); }

inline void ExpectWordGoneWithoutTrace() { ExpectNothingLeftBehind(Wide(kWordHost)); }

/// Names the rows of a parameterised test by their member `name`.
inline constexpr auto kByName = [](const auto& row) { return std::string{row.param.name}; };

}  // namespace zav::ornivex::printer::test
