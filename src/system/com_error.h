#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace zav::ornivex::printer {

/// A failed COM call. For an error that the application itself raised, code and description are the application's.
class ComError : public std::runtime_error {
public:
    explicit ComError(HRESULT code, std::wstring description = {})
        : runtime_error{"COM call failed"}, m_code{code}, m_description{std::move(description)} {}

    HRESULT Code() const { return m_code; }
    /// The error's number as the application documents it.
    int Number() const { return HRESULT_CODE(m_code); }
    const std::wstring& Description() const { return m_description; }

private:
    HRESULT m_code;
    std::wstring m_description;
};

inline void CheckCom(HRESULT result) {
    if (FAILED(result)) throw ComError{result};
}

}  // namespace zav::ornivex::printer
