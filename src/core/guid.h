#pragma once

#include <windows.h>

namespace zav::ornivex::core {

/// A GUID with its text: 36 characters, upper-case, without braces.
class CGUID {
public:
    /// A new GUID; all zeros when none can be made.
    CGUID();
    explicit CGUID(const GUID& value);

    const GUID& GetValue() const { return m_value; }
    const wchar_t* GetText() const { return m_text; }

private:
    GUID m_value;
    wchar_t m_text[40];
};

}  // namespace zav::ornivex::core
