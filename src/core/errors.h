#pragma once

#include <zavprnlib/print_exception.h>

#include <type_traits>

namespace zav::ornivex {

/// Throws a CPrintException of `failure` unless `condition` holds.
inline void Require(bool condition, printer::prnResult failure) {
    if (!condition) throw printer::CPrintException{failure};
}

/// Rejects a client's argument with prnInvalidParameter unless it is `valid`.
inline void RequireArgument(bool valid) { Require(valid, printer::prnInvalidParameter); }

/// Passes a client's argument on, or rejects it when it is negative.
template <class Number>
Number NonNegative(Number value) {
    RequireArgument(value >= 0);
    return value;
}

/// Passes a client's argument on, or rejects it when it lies outside `low` to `high`.
template <class Value>
Value InRange(Value value, std::type_identity_t<Value> low, std::type_identity_t<Value> high) {
    RequireArgument(value >= low && value <= high);
    return value;
}

/// Passes a client's pointer on, or rejects it when it is null.
template <class Pointee>
Pointee* NotNull(Pointee* pointer) {
    RequireArgument(pointer != nullptr);
    return pointer;
}

/// Runs a step whose failure must not stop what follows. False when it threw.
template <class Step>
bool Attempt(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

/// What `query` returns, or `fallback` when it throws.
template <class Query>
std::invoke_result_t<Query> ValueOr(std::invoke_result_t<Query> fallback, Query&& query) noexcept {
    try {
        return query();
    } catch (...) {
        return fallback;
    }
}

}  // namespace zav::ornivex
