#pragma once

#include <windows.h>

#include <string>

#include "printer/product.h"
#include "support/pages.h"
#include "support/script.h"

namespace standin {

/// The name of the user's default printer; empty when there is none.
std::wstring DefaultPrinter();

/// What a host hands to the printer.
struct PrintRequest {
    std::wstring printer;       ///< Empty for the default printer.
    std::wstring documentName;  ///< The spooler's name of the job; hosts use the document's file name.
    Pages pages;

    /// Reached at "before-init", "after-init", "after-start", "page-N" (once page N is announced), "before-end" and
    /// "after-end". Besides, `update` sends a PrintUpdate, and `end-code N` ends the job with that code and no PDF.
    Script script;
};

/// Prints as the PDF printer does: announces the job, follows the receivers' answers and writes the PDF.
/// Returns the job's end code, 0 for success. A job for any other printer goes nowhere and announces nothing.
int Print(const PrintRequest& request);

}  // namespace standin
