#pragma once

#include <windows.h>

#include <string>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// The pipe that takes the HTML renderer's messages. It must be read while the renderer runs, which a full pipe stalls.
class RendererOutput {
public:
    RendererOutput();

    /// The inheritable end for the renderer; null when the pipe could not be made.
    HANDLE WriteEnd() const { return m_writeEnd.Get(); }

    /// Reads what is waiting, without blocking. False when nothing was.
    bool Read();
    /// Whether the renderer has said that something which the page refers to could not be fetched.
    bool ReportsMissingContent() const { return m_missingContent; }

private:
    UniqueHandle m_readEnd;
    UniqueHandle m_writeEnd;
    std::string m_text;  // Only the end of what was read, as a message may come in two reads.
    bool m_missingContent = false;
};

}  // namespace zav::ornivex::printer
