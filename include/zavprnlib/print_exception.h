#pragma once

#include <memory>

#include "results.h"

namespace zav::ornivex::printer {

/// The exception of the API: a result code, optionally with a message of its own.
class ZAVPRN_API CPrintException {
public:
    /// Copies `message` unless it is null or empty.
    explicit CPrintException(prnResult code, const wchar_t* message = nullptr) noexcept;
    CPrintException(const CPrintException& other) noexcept;
    CPrintException& operator=(const CPrintException& other) noexcept;
    virtual ~CPrintException();

    /// The exception's own message if it has one, else the standard message of its code.
    const wchar_t* GetMessageW() const noexcept;
    prnResult GetErrorCode() const noexcept;

private:
    prnResult m_code;
    std::unique_ptr<wchar_t[]> m_message;
};

}  // namespace zav::ornivex::printer
