#include <zavprnlib/print_exception.h>

#include <cwchar>
#include <new>
#include <utility>

namespace zav::ornivex::printer {

CPrintException::CPrintException(prnResult code, const wchar_t* message) noexcept : m_code{code} {
    if (!message || !*message) return;
    const std::size_t size = std::wcslen(message) + 1;
    m_message.reset(new (std::nothrow) wchar_t[size]);
    if (m_message) std::wmemcpy(m_message.get(), message, size);
}

CPrintException::CPrintException(const CPrintException& other) noexcept
    : CPrintException{other.m_code, other.m_message.get()} {}

CPrintException& CPrintException::operator=(const CPrintException& other) noexcept {
    CPrintException copy{other};
    std::swap(m_code, copy.m_code);
    std::swap(m_message, copy.m_message);
    return *this;
}

CPrintException::~CPrintException() = default;

const wchar_t* CPrintException::GetMessageW() const noexcept {
    return m_message ? m_message.get() : MapResultValue(m_code);
}

prnResult CPrintException::GetErrorCode() const noexcept { return m_code; }

}  // namespace zav::ornivex::printer
