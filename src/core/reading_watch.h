#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace zav::ornivex::printer {

/// Thrown when the reading of a package stops because nobody waits for it any more.
class ReadingAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "Reading abandoned"; }
};

/// Lets a long reading of a package give up as soon as the conversion that needs it has ended, such as by a time-out.
class ReadingWatch {
public:
    /// A reading that is always wanted.
    ReadingWatch() = default;
    explicit ReadingWatch(std::function<bool()> stillWanted) : m_stillWanted{std::move(stillWanted)} {}

    /// Throws ReadingAbandoned once the reading is no longer wanted.
    void Check() const {
        if (m_stillWanted && !m_stillWanted()) throw ReadingAbandoned{};
    }

private:
    std::function<bool()> m_stillWanted;
};

}  // namespace zav::ornivex::printer
