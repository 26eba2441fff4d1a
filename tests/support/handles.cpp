#include "support/handles.h"

#include <windows.h>

#include <winternl.h>

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

#include "support/text.h"

namespace zav::ornivex::printer::test {
namespace {

std::string KindOf(HANDLE handle) {
    struct {
        UNICODE_STRING name;
        std::byte rest[1024];
    } type{};
    NtQueryObject(handle, ObjectTypeInformation, &type, sizeof type, nullptr);
    const std::string kind = standin::Utf8({type.name.Buffer, type.name.Length / sizeof(wchar_t)});
    return kind == "File" && GetFileType(handle) == FILE_TYPE_PIPE ? "Pipe" : kind;
}

}  // namespace

// GetProcessHandleCount gives 0 under Wine, so the system's list of all handles is searched for the own ones.
HandleCount CountOwnHandles() {
    std::vector<std::byte> buffer(8 << 20);
    NtQuerySystemInformation(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr);
    const auto* table = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    HandleCount count;
    for (const SYSTEM_HANDLE_ENTRY& entry : std::span{&table->Handle[0], table->Count}) {
        if (entry.OwnerPid == GetCurrentProcessId()) ++count[KindOf(ULongToHandle(entry.HandleValue))];
    }
    if (count.empty()) throw std::runtime_error{"cannot list the handles"};
    return count;
}

}  // namespace zav::ornivex::printer::test
