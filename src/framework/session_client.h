#pragma once

// The product's session client library, which has a conversion carried out in the interactive user's session.
#include <zavprnlib/conversion_info.h>
#include <zavprnlib/job_types.h>
#include <zavprnlib/pdf_setting.h>
#include <zavprnlib/results.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zav::ornivex::printer {

/// How the conversion went on the far side.
struct SessionResult {
    prnConversionResult conversion = prnConversionUnknownError;
    prnResult failure = prnSuccess;
};

static_assert(sizeof(SessionResult) == 8);

/// The block that describes a conversion to the far side, which relays its events to the pipe `replyPipe`.
std::vector<std::uint8_t> BuildSessionRequest(prnPrintJobType type, std::wstring_view replyPipe,
                                              const CConversionInfo& request, const CPDFSetting& setting);

/// Returns when the conversion has ended. Throws std::runtime_error when the session client is missing or fails.
SessionResult InjectPrintOut(std::span<const std::uint8_t> block);

}  // namespace zav::ornivex::printer
