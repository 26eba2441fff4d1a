/*
 * Takes over a block of bytes from another process and writes its fields to the journal.
 * ReadHandOver copies the bytes out of the shared mapping, so the block outlives the view.
 * RecordHandOver then has ValueOf turn each described field into a double, which lets one format
 * print all three types.
 */
#include "hand_over.h"

#include <windows.h>

#include <cstdio>

#include "support/arguments.h"
#include "support/journal.h"

namespace standin {
namespace {

double ValueOf(const Block& block, const HandOverField& field) {
    switch (field.type) {
        case HandOverField::kByte: return ValueAt<std::uint8_t>(block, field.offset);
        case HandOverField::kNumber: return ValueAt<std::int32_t>(block, field.offset);
        default: return ValueAt<double>(block, field.offset);
    }
}

}  // namespace

std::optional<Block> ReadHandOver(std::size_t size) {
    const std::wstring text = SwitchValue(L"/s");
    // Accepts lower-case hexadecimal digits without a prefix or leading zero: "1a4" stands for
    // handle 420, while "0x1a4" and "1A4" are turned down.
    if (text.empty() || text[0] == L'0' || text.find_first_not_of(L"0123456789abcdef") != text.npos)
        return std::nullopt;
    const auto mapping = reinterpret_cast<HANDLE>(std::stoull(text, nullptr, 16));
    const std::unique_ptr<void, decltype(&UnmapViewOfFile)> view{MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, size),
                                                                 UnmapViewOfFile};
    if (!view) return std::nullopt;
    return Block::CopyOf(view.get(), size);
}

void RecordHandOver(const Block& block, std::span<const HandOverField> fields) {
    std::string line = "block";
    for (const HandOverField& field : fields) {
        char text[64];
        std::snprintf(text, sizeof text, " %s=%.10g", field.name, ValueOf(block, field));
        line += text;
    }
    Record(ProgramName(), line);
}

}  // namespace standin
