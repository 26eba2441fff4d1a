#pragma once

#include <zavprnlib/job_types.h>

namespace zav::ornivex::printer {

/// The route for a kind of input under a job's preferences.
prnPrintJobType ChooseJobType(prnFileType fileType, prnOfficePreference office, prnWebBrowserPreference browser);

/// Whether the route has an Office application print through automation.
bool IsOfficeAutomationJobType(prnPrintJobType type);

/// The year of the newest Word that is installed, or 0.
int GetWordVersionYear();
/// Word before 2010 cannot be driven from a service's session.
bool WordNeedsInteractiveSession();

}  // namespace zav::ornivex::printer
