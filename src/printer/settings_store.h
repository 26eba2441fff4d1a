#pragma once

#include <zavprnlib/private_devmode.h>
#include <zavprnlib/product_info.h>

namespace zav::ornivex::printer {

// The user's PDF settings, which the library shares with the printer driver: one record, scrambled as a whole and then
// cut into a registry value for each section.

/// False, with `settings` as it was, when the store is missing, incomplete or damaged. Invalid product information is
/// also shown in a message box.
bool ReadSettingsStore(const ZAVPRODUCTINFO& productInfo, PRIVATEDEVMODE& settings);
bool WriteSettingsStore(const ZAVPRODUCTINFO& productInfo, const PRIVATEDEVMODE& settings);

}  // namespace zav::ornivex::printer
