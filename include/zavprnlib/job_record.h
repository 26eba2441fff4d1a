#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "private_devmode.h"

namespace zav::ornivex::printer {

// The flags of a job record.
inline constexpr std::uint32_t kJobHasBanner = 1;
inline constexpr std::uint32_t kJobCanceled = 2;  ///< A receiver refused the job.
inline constexpr std::uint32_t kJobAborted = 4;   ///< With kJobCanceled: it gave the second kind of refusal.

#pragma pack(push, 2)

/// Describes one print job. The printer side writes it, the receivers of the job's events may change it, and the
/// printer side follows what it then says.
struct _t_BCastOption {
    std::uint32_t size;  ///< sizeof(_t_BCastOption)
    std::uint32_t flags;
    HWND ownerWindow;               ///< Of the conversion that owns the job.
    HWND watcherWindows[10];        ///< Of the printer monitors that watch it; null where free.
    std::uint32_t watchedOverPipe;  ///< 1 when a printer monitor watches it over the printer-event pipe.
    std::uint32_t processId;        ///< Of the process that prints.
    std::uint32_t spoolerJobId;
    DEVMODEW devMode;
    PRIVATEDEVMODE settings;
    std::uint32_t reserved1;
    wchar_t bannerMessage[512];
    std::uint8_t reserved2[64];
    wchar_t digitalIdPassword[33];
    std::uint32_t reserved3;
    std::int32_t pageFrom;  ///< -1: from the start.
    std::int32_t pageTo;    ///< -1: to the end.
    wchar_t documentName[260];
    wchar_t outputFileName[260];
    wchar_t driverHint[260];  ///< The path of a side file, or a directive for the printer side.
};

/// The file form of a job record, the same for 32-bit and 64-bit processes: its window handles have 32 bits.
struct FlatBCastOption {
    std::uint32_t size;  ///< sizeof(FlatBCastOption)
    std::uint32_t flags;
    std::uint32_t ownerWindow;
    std::uint32_t watcherWindows[10];
    std::uint8_t rest[sizeof(_t_BCastOption) - offsetof(_t_BCastOption, watchedOverPipe)];  ///< As in the record.
};

#pragma pack(pop)

static_assert(sizeof(_t_BCastOption) == 27278);
static_assert(offsetof(_t_BCastOption, flags) == 4);
static_assert(offsetof(_t_BCastOption, ownerWindow) == 8);
static_assert(offsetof(_t_BCastOption, watcherWindows) == 16);
static_assert(offsetof(_t_BCastOption, watchedOverPipe) == 96);
static_assert(offsetof(_t_BCastOption, processId) == 100);
static_assert(offsetof(_t_BCastOption, spoolerJobId) == 104);
static_assert(offsetof(_t_BCastOption, devMode) == 108);
static_assert(sizeof(DEVMODEW) == 220);
static_assert(offsetof(_t_BCastOption, settings) == 328);
static_assert(offsetof(_t_BCastOption, reserved1) == 24548);
static_assert(offsetof(_t_BCastOption, bannerMessage) == 24552);
static_assert(offsetof(_t_BCastOption, reserved2) == 25576);
static_assert(offsetof(_t_BCastOption, digitalIdPassword) == 25640);
static_assert(offsetof(_t_BCastOption, reserved3) == 25706);
static_assert(offsetof(_t_BCastOption, pageFrom) == 25710);
static_assert(offsetof(_t_BCastOption, pageTo) == 25714);
static_assert(offsetof(_t_BCastOption, documentName) == 25718);
static_assert(offsetof(_t_BCastOption, outputFileName) == 26238);
static_assert(offsetof(_t_BCastOption, driverHint) == 26758);

static_assert(sizeof(FlatBCastOption) == 27234);
static_assert(offsetof(FlatBCastOption, ownerWindow) == 8);
static_assert(offsetof(FlatBCastOption, watcherWindows) == 12);
static_assert(offsetof(FlatBCastOption, rest) == 52);

}  // namespace zav::ornivex::printer
