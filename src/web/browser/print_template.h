#pragma once

#include <zavprnlib/ie_print_job.h>

#include <string>

#include "core/byte_reader.h"

namespace zav::ornivex::printer {

/// Whether the job has a page set-up of its own, which the browser takes only from a print template.
bool NeedsPrintTemplate(const _t_IEOption& options);

/// The text of the job's print template: styles and the page variables, then the `shipped` script that uses them.
std::string MakePrintTemplate(const _t_IEOption& options, Bytes shipped);

}  // namespace zav::ornivex::printer
