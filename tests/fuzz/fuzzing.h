#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/byte_reader.h"

namespace zav::ornivex::printer::test {

/// Defined by each fuzzer: feeds the input to its reader and checks what must hold for any input.
void Fuzz(Bytes input);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz({data, size});
    return 0;
}

inline void Check(bool promiseKept) {
    if (!promiseKept) std::abort();
}

/// Runs a step that may reject its input, which readers do with std::runtime_error and nothing else.
template <class Step>
void MayReject(Step&& step) {
    try {
        step();
    } catch (const std::runtime_error&) {
    }
}

/// One UTF-16 unit a byte, so that ASCII syntax is easy to find; 0xFF announces a unit of two bytes.
inline std::wstring AsText(Bytes input) {
    std::wstring text;
    for (ByteReader reader{input, ""}; reader.Remaining() > 0;) {
        const auto byte = reader.BigEndian<std::uint8_t>();
        text += byte == 0xFF && reader.Remaining() >= 2 ? reader.BigEndian<std::uint16_t>() : byte;
    }
    return text;
}

}  // namespace zav::ornivex::printer::test
