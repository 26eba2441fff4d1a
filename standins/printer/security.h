#pragma once

#include <optional>
#include <string>

#include "printer/block.h"

namespace standin {

/// The PDF under the passwords and permissions of the settings; as it is while their security option is off.
std::optional<std::string> ApplySecurity(const std::string& pdf, const Block& pdfSettings);

}  // namespace standin
