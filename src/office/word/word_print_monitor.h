#pragma once

#include "office/dialog_watch_monitor.h"

namespace zav::ornivex::printer {

/// Its dialog watch closes the dialogs in which Word reports on a repair.
class CWordPrintMonitor : public DialogWatchMonitor {
public:
    CWordPrintMonitor();
};

}  // namespace zav::ornivex::printer
