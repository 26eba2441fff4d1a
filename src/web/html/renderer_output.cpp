#include "web/html/renderer_output.h"

#include <algorithm>
#include <string_view>

namespace zav::ornivex::printer {
namespace {

constexpr std::string_view kNotFound = "ContentNotFoundError";
constexpr std::string_view kNotPermitted = "ContentOperationNotPermittedError";
constexpr std::size_t kLongestMessage = std::max(kNotFound.size(), kNotPermitted.size());

}  // namespace

RendererOutput::RendererOutput() {
    if (CreatePipe(m_readEnd.Put(), m_writeEnd.Put(), nullptr, 0))
        SetHandleInformation(m_writeEnd.Get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
}

bool RendererOutput::Read() {
    DWORD count = 0;
    if (!PeekNamedPipe(m_readEnd.Get(), nullptr, 0, nullptr, &count, nullptr) || count == 0) return false;
    std::string piece(count, '\0');
    if (!ReadFile(m_readEnd.Get(), piece.data(), count, &count, nullptr)) return false;

    m_text.append(piece, 0, count);
    if (m_text.find(kNotFound) != m_text.npos || m_text.find(kNotPermitted) != m_text.npos) m_missingContent = true;
    if (m_text.size() > kLongestMessage) m_text.erase(0, m_text.size() - kLongestMessage);
    return true;
}

}  // namespace zav::ornivex::printer
