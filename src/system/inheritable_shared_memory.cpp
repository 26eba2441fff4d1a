#include "system/inheritable_shared_memory.h"

#include <cstring>
#include <cwchar>

namespace zav::ornivex::printer {

bool CInheritableSharedMemory::Create(const void* block, DWORD size) {
    m_mapping.Create(nullptr, size, true);
    CMappedView view;
    view.Map(m_mapping);
    void* memory = view.GetView(size);
    if (!memory) {
        Close();
        return false;
    }
    std::memcpy(memory, block, size);
    return true;
}

std::wstring CInheritableSharedMemory::GetHandleText() const {
    wchar_t text[2 * sizeof(HANDLE) + 1];
    std::swprintf(text, std::size(text), L"%llx", reinterpret_cast<unsigned long long>(GetHandle()));
    return text;
}

}  // namespace zav::ornivex::printer
