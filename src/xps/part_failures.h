#pragma once

#include <type_traits>

#include "core/reading_watch.h"
#include "system/unpack_budget.h"

namespace zav::ornivex::printer {

/// What `query` returns, or `fallback` when the part that it reads is missing or cannot be understood. The end of the
/// watch and a spent budget still end the whole reading.
template <class Query>
std::invoke_result_t<Query> ValueIfReadable(std::invoke_result_t<Query> fallback, Query&& query) {
    try {
        return query();
    } catch (const ReadingAbandoned&) {
        throw;
    } catch (const PackageTooLarge&) {
        throw;
    } catch (...) {
        return fallback;
    }
}

}  // namespace zav::ornivex::printer
