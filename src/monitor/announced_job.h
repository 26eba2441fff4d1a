#pragma once

#include <zavprnlib/conversion_info.h>

#include <memory>

#include "monitor/event_sender.h"

namespace zav::ornivex::printer {

/// Plays the printer side's part for a route that makes the PDF without printing, so that printer monitors see its
/// conversion as a job. However the scope is left, the job's end is announced and its exchange file is deleted.
///
///     AnnouncedJob job{request, AnnouncedJob::EarlyEnd::kRepeated};
///     if (!job.Init() || !job.Start()) return prnConversionInitError;
///     result = MakePdf();
///     job.End(result == prnConversionSuccess);
class AnnouncedJob {
public:
    /// What follows when Init or Start has failed, and so has ended the job early.
    enum class EarlyEnd {
        kFinal,     ///< Nothing.
        kRepeated,  ///< End still sends its PrintEnd, under the job number 0.
    };

    /// Sends nothing yet.
    AnnouncedJob(const CConversionInfo& request, EarlyEnd earlyEnd);
    AnnouncedJob(const AnnouncedJob&) = delete;
    AnnouncedJob& operator=(const AnnouncedJob&) = delete;
    /// Ends the job as failed, unless End was called.
    ~AnnouncedJob();

    /// The page set-up that the receivers see. Call it before Init.
    void SetDevMode(const DEVMODEW& devMode) { m_block->record.devMode = devMode; }

    /// Sends PrintInit. False, with the job ended early, when it reached nobody or was refused.
    [[nodiscard]] bool Init();
    /// Sends PrintStart. False, with the job ended early, when it was refused.
    [[nodiscard]] bool Start();
    /// Sends PrintEnd. Only the first call counts.
    void End(bool succeeded) noexcept;

private:
    void EndEarly(Delivery reason);

    std::unique_ptr<PrintEventBlock> m_block = std::make_unique<PrintEventBlock>();
    EarlyEnd m_earlyEnd;
    bool m_ended = false;
};

}  // namespace zav::ornivex::printer
