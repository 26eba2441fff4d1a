#include "framework/watched_steps.h"

#include "core/message_pump.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kSettleMs = 10;

}  // namespace

prnConversionResult ResultAfterException(CPrintMonitor& monitor, prnConversionResult stepResult) {
    if (!monitor.IsWatching()) return AwaitPrintJob(monitor);
    return stepResult == prnConversionError ? prnConversionHostTerminatedDuringPrint : stepResult;
}

prnConversionResult AwaitPrintJob(CPrintMonitor& monitor) {
    monitor.Wait();
    return monitor.GetResult();
}

void EndWatch(CPrintMonitor& monitor) {
    monitor.Stop();
    SleepWithMessagePump(nullptr, kSettleMs);
}

}  // namespace zav::ornivex::printer
