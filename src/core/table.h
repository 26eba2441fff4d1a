#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace zav::ornivex {

/// The value of the first row of `table` whose key equals `key`, else `fallback`.
template <class Key, class Value, std::size_t Rows, class Sought>
constexpr Value Lookup(const std::pair<Key, Value> (&table)[Rows], const Sought& key,
                       std::type_identity_t<Value> fallback) {
    for (const auto& row : table) {
        if (row.first == key) return row.second;
    }
    return fallback;
}

}  // namespace zav::ornivex
