#pragma once

#include <string>

#include "system/unpack_budget.h"

namespace zav::ornivex::printer {

/// Whether what a folder holds, counted as the budget counts a package's parts (every file with its bytes, every folder
/// below it), fits `budget`. Stops counting at the first thing that does not fit. A link is counted as a file of its
/// own and never followed.
bool FolderFitsBudget(const std::wstring& folder, UnpackBudget budget);

}  // namespace zav::ornivex::printer
