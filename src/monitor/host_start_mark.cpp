#include "monitor/host_start_mark.h"

#include "core/unicode.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kMarkPrefix = L"ZUZ7-6B0E4C2D-93A1-4F57-B8D6-2E7C15A9F034-starting-";
// How many starts of one program a user may have marked at once. The mark of a start beyond them is left out, and a
// start that is not marked is one that no other conversion's clean-up spares.
constexpr int kSlots = 64;

std::wstring SlotName(const std::wstring& imageName, int slot) {
    return UserWideObjectName(kMarkPrefix, ToLower(imageName) + L'-' + std::to_wstring(slot));
}

// A slot of this user's that no start holds, made for this one; null when there is none.
UniqueHandle TakeSlot(const std::wstring& imageName) {
    for (int slot = 0; slot < kSlots; ++slot) {
        bool taken = false;
        auto [mark, owner] = CreateUserOnlyObject(false, [&](SECURITY_ATTRIBUTES* security) {
            const HANDLE made = CreateFileMappingW(INVALID_HANDLE_VALUE, security, PAGE_READWRITE, 0, sizeof(FILETIME),
                                                   SlotName(imageName, slot).c_str());
            taken = GetLastError() == ERROR_ALREADY_EXISTS;
            return made;
        });
        if (mark && !taken && owner == NamedObjectOwner::kCurrentUser) return std::move(mark);
    }
    return {};
}

}  // namespace

FILETIME HostStartMark::Begin(const std::wstring& imageName) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    UniqueHandle mark = TakeSlot(imageName);
    // A reader that comes before the moment is written sees a start at 0, which comes before every process.
    if (void* view = mark ? MapViewOfFile(mark.Get(), FILE_MAP_WRITE, 0, 0, sizeof now) : nullptr) {
        *static_cast<FILETIME*>(view) = now;
        UnmapViewOfFile(view);
    }
    const std::scoped_lock lock{m_lock};
    m_mark = std::move(mark);
    return now;
}

void HostStartMark::End() {
    const std::scoped_lock lock{m_lock};
    m_mark.Reset();
}

std::vector<FILETIME> HostStartMark::Starts(const std::wstring& imageName) {
    std::vector<FILETIME> starts;
    for (int slot = 0; slot < kSlots; ++slot) {
        const UniqueHandle mark{
            OpenFileMappingW(FILE_MAP_READ | READ_CONTROL, FALSE, SlotName(imageName, slot).c_str())};
        if (!mark || !IsOwnedByCurrentUser(mark.Get())) continue;
        const void* view = MapViewOfFile(mark.Get(), FILE_MAP_READ, 0, 0, sizeof(FILETIME));
        if (!view) continue;
        starts.push_back(*static_cast<const FILETIME*>(view));
        UnmapViewOfFile(view);
    }
    return starts;
}

}  // namespace zav::ornivex::printer
