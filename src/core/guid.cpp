#include "core/guid.h"

#include <objbase.h>

#include <cwchar>
#include <iterator>

namespace zav::ornivex::core {
namespace {

GUID NewGuid() {
    GUID guid;
    return SUCCEEDED(CoCreateGuid(&guid)) ? guid : GUID{};
}

}  // namespace

CGUID::CGUID() : CGUID{NewGuid()} {}

CGUID::CGUID(const GUID& value) : m_value{value} {
    const auto& tail = value.Data4;
    std::swprintf(m_text, std::size(m_text), L"%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  static_cast<unsigned>(value.Data1), value.Data2, value.Data3, tail[0], tail[1], tail[2], tail[3],
                  tail[4], tail[5], tail[6], tail[7]);
}

}  // namespace zav::ornivex::core
