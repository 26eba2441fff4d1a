#include "monitor/job_record_form.h"

#include <cstring>
#include <iterator>

#include "core/text.h"
#include "printer/record_texts.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::size_t kRestOffset = offsetof(_t_BCastOption, watchedOverPipe);

bool IsRecordSize(std::uint32_t size) { return size == sizeof(_t_BCastOption) || size == sizeof(FlatBCastOption); }

std::uint32_t Narrow(HWND window) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window)); }

HWND Widen(std::uint32_t window) { return reinterpret_cast<HWND>(std::uintptr_t{window}); }

}  // namespace

bool ToFileForm(const _t_BCastOption& record, FlatBCastOption& flat) {
    if (!IsRecordSize(record.size)) return false;
    flat.size = sizeof flat;
    flat.flags = record.flags;
    flat.ownerWindow = Narrow(record.ownerWindow);
    for (std::size_t i = 0; i < std::size(flat.watcherWindows); ++i)
        flat.watcherWindows[i] = Narrow(record.watcherWindows[i]);
    std::memcpy(flat.rest, reinterpret_cast<const std::byte*>(&record) + kRestOffset, sizeof flat.rest);
    return true;
}

bool FromFileForm(const FlatBCastOption& flat, _t_BCastOption& record) {
    if (!IsRecordSize(flat.size)) return false;
    record.size = sizeof record;
    record.flags = flat.flags;
    record.ownerWindow = Widen(flat.ownerWindow);
    for (std::size_t i = 0; i < std::size(flat.watcherWindows); ++i)
        record.watcherWindows[i] = Widen(flat.watcherWindows[i]);
    std::memcpy(reinterpret_cast<std::byte*>(&record) + kRestOffset, flat.rest, sizeof flat.rest);
    TerminateText(record.bannerMessage, record.digitalIdPassword, record.documentName, record.outputFileName,
                  record.driverHint);
    TerminateTexts(record.settings);
    return true;
}

}  // namespace zav::ornivex::printer
