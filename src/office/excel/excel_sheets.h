#pragma once

#include "system/automation_object.h"

namespace zav::ornivex::printer {

/// False for a chart, for the old macro and dialog sheets, and for no sheet at all.
bool IsWorksheet(const AutomationObject& sheet);

/// Whether a worksheet has something that Excel would print. Asked to print one that has not, Excel sends no job.
bool IsWorksheetPrintable(const AutomationObject& worksheet);

}  // namespace zav::ornivex::printer
