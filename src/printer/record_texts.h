#pragma once

#include <zavprnlib/private_devmode.h>
#include <zavprnlib/product_info.h>

namespace zav::ornivex::printer {

/// Terminates every text of a record that came from the registry, a file or a pipe.
void TerminateTexts(ZAVPRODUCTINFO& productInfo);
void TerminateTexts(PRIVATEDEVMODE& settings);

}  // namespace zav::ornivex::printer
