#pragma once

#include <optional>
#include <string_view>

#include "printer/block.h"

/// The PDF settings: the private part of the printer's DEVMODE, and the store that keeps it for the user.
namespace standin::settings {

inline constexpr std::size_t kSize = 24220;

inline constexpr NumberField kSecurityFlags{32};
inline constexpr NumberField kEncryption{36};
inline constexpr NumberField kPermissions{40};
inline constexpr TextField kOwnerPassword{44, 33};
inline constexpr TextField kUserPassword{110, 33};

Block Defaults();
/// Whether the header is that of a settings record, of today's or the older format.
bool IsValid(const Block& settings);

/// None when there is no store, or a damaged one.
std::optional<Block> ReadStore();
void WriteStore(const Block& settings);

/// The document's title; none while the metadata option is off.
std::optional<std::wstring> Title(const Block& settings);

/// One line "setting NAME VALUE" for each setting that has a name.
std::string Describe(const Block& settings);
/// Changes the setting of that name. Throws when there is none.
void Choose(Block& settings, std::string_view name, const std::string& value);

}  // namespace standin::settings
