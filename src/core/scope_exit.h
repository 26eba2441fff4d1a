#pragma once

#include <utility>

#include "core/errors.h"

namespace zav::ornivex {

/// Runs a closing step however its scope is left. A failure of the step is ignored.
template <class Step>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Step step) : m_step{std::move(step)} {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Attempt(m_step); }

private:
    Step m_step;
};

}  // namespace zav::ornivex
