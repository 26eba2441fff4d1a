#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "printer/block.h"

namespace standin {

/// The exit code of a helper that cannot make sense of its command line or its block.
inline constexpr int kExitBadUsage = 2;

/// The block in the inherited mapping whose handle follows /s.
std::optional<Block> ReadHandOver(std::size_t size);

template <class Value>
Value ValueAt(const Block& block, std::size_t offset) {
    Value value;
    std::memcpy(&value, &block.bytes.at(offset), sizeof value);
    return value;
}

struct HandOverField {
    enum Type { kByte, kNumber, kDouble };

    const char* name;
    std::size_t offset;
    Type type;
};

/// Records "block NAME=VALUE ..." in this program's journal.
void RecordHandOver(const Block& block, std::span<const HandOverField> fields);

}  // namespace standin
