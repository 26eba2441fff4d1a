#include "monitor/print_events.h"

#include "core/table.h"

namespace zav::ornivex::printer {
namespace {

// In the order of PrintEvent.
const UINT kMessages[] = {
    RegisterWindowMessageW(L"ZAVOrnivex7_PrintInit"),  RegisterWindowMessageW(L"ZAVOrnivex7_PrintUpdate"),
    RegisterWindowMessageW(L"ZAVOrnivex7_PrintStart"), RegisterWindowMessageW(L"ZAVOrnivex7_PageStart"),
    RegisterWindowMessageW(L"ZAVOrnivex7_PrintEnd"),
};

constexpr std::pair<prnMonitorResponse, LRESULT> kRefusals[] = {
    {prnMonitorCancel, kAnswerCancel},
    {prnMonitorAbort, kAnswerAbort},
};

constexpr std::pair<std::int32_t, prnPrinterResult> kEndCodes[] = {
    {0, prnPrinterSuccess},
    {-3, prnPrinterCanceled},
    {-4, prnPrinterJobHasNoOwner},
    {-5, prnPrinterNoOutputName},
    {-6, prnPrinterInvalidOutputName},
    {-17, prnPrinterOutOfMemory},
    {-18, prnPrinterNotSetUp},
    {-20, prnPrinterCannotCreateOutput},
    {-21, prnPrinterInvalidPdf},
    {-22, prnPrinterCannotSign},
    {-33, prnPrinterNoDigitalIdPassword},
    {-34, prnPrinterInvalidDigitalIdPassword},
    {-35, prnPrinterInvalidDigitalIdFile},
    {-49, prnPrinterFontEmbeddingFailed},
    {-50, prnPrinterInvalidColorProfile},
};

}  // namespace

UINT MessageOf(PrintEvent event) { return kMessages[static_cast<int>(event)]; }

std::optional<PrintEvent> PrintEventOf(UINT message) {
    for (const PrintEvent event : kPrintEvents) {
        if (MessageOf(event) == message) return event;
    }
    return std::nullopt;
}

LRESULT AnswerOf(prnMonitorResponse response) { return Lookup(kRefusals, response, kAnswerContinue); }

void MarkRefusal(_t_BCastOption& record, LRESULT answer) {
    if (answer != kAnswerContinue) record.flags |= kJobCanceled;
    if (answer == kAnswerAbort) record.flags |= kJobAborted;
}

prnPrinterResult MapPrinterResult(LPARAM endCode) {
    // The code has 32 bits; a 32-bit sender does not extend its sign.
    return Lookup(kEndCodes, static_cast<std::int32_t>(endCode), prnPrinterNoInformation);
}

}  // namespace zav::ornivex::printer
