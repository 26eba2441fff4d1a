#include "monitor/announced_job.h"

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "core/stopwatch.h"
#include "core/text.h"
#include "core/uid.h"

namespace zav::ornivex::printer {

AnnouncedJob::AnnouncedJob(const CConversionInfo& request, EarlyEnd earlyEnd) : m_earlyEnd{earlyEnd} {
    m_block->productInfo = *request.GetProductInfo();
    m_block->record.size = sizeof m_block->record;
    // The mark keeps every print monitor from taking the job for one that its host prints. The process lets the
    // watchers see the job end if this process dies before it can announce the end.
    CopyText(m_block->record.documentName, core::CUID{}.GetText());
    m_block->record.processId = GetCurrentProcessId();
    CopyText(m_block->record.outputFileName, TextOrEmpty(request.GetOutputFile()));
    // A receiver has no longer to answer than the conversion has to begin.
    const DWORD bound =
        std::min(WaitLimit(request.GetInitializationTimeout()), WaitLimit(request.GetFileConversionTimeout()));
    if (bound != INFINITE) m_block->answerTimeoutMs = bound;
}

AnnouncedJob::~AnnouncedJob() { End(false); }

bool AnnouncedJob::Init() {
    const Delivery delivery = BroadcastPrintInit(*m_block);
    if (delivery != Delivery::kDelivered) EndEarly(delivery);
    return delivery == Delivery::kDelivered;
}

bool AnnouncedJob::Start() {
    const Delivery delivery = BroadcastPrintStart(*m_block);
    if (delivery == Delivery::kRefused) EndEarly(delivery);
    return delivery != Delivery::kRefused;
}

void AnnouncedJob::End(bool succeeded) noexcept {
    if (std::exchange(m_ended, true)) return;
    Attempt([&] { BroadcastPrintEnd(*m_block, succeeded ? kEndCodeSuccess : kEndCodeFailure); });
}

void AnnouncedJob::EndEarly(Delivery reason) {
    m_ended = m_earlyEnd == EarlyEnd::kFinal;
    BroadcastPrintEnd(*m_block, static_cast<int>(reason));
}

}  // namespace zav::ornivex::printer
