#pragma once

#include <zavprnlib/product_info.h>

#include <optional>
#include <string>

namespace zav::ornivex::printer {

/// The record in the data file `name` when that ends in ".rsc", else the record of the printer `name`.
std::optional<ZAVPRODUCTINFO> LoadProductInfo(const std::wstring& name);

}  // namespace zav::ornivex::printer
