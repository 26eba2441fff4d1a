#pragma once

#include <string>

#include "system/named_objects.h"

namespace zav::ornivex::printer {

/// Unnamed shared memory through which a block is handed to a helper program that inherits its handle.
class CInheritableSharedMemory {
public:
    /// Creates the memory with a copy of `block` in it. False when it cannot be created or mapped.
    bool Create(const void* block, DWORD size);
    void Close() { m_mapping.Release(); }

    HANDLE GetHandle() const { return m_mapping.Get(); }
    /// The handle's value in lower-case hexadecimal, for the helper's command line.
    std::wstring GetHandleText() const;

private:
    CNamedFileMapping m_mapping;
};

}  // namespace zav::ornivex::printer
