#pragma once

#include <string>
#include <string_view>

namespace zav::ornivex::core {

/// Begins every CUID text, and so the name of every folder that belongs to a job.
inline constexpr std::wstring_view kJobMarker = L"@ZAV@";

/// The text that marks one conversion: kJobMarker, then the creating thread's id and a time that no other CUID of the
/// process has, as 16 hexadecimal digits.
class CUID {
public:
    CUID();

    const wchar_t* GetText() const { return m_text.c_str(); }

private:
    std::wstring m_text{kJobMarker};
};

}  // namespace zav::ornivex::core
