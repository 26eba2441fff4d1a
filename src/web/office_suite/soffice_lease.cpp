#include "web/office_suite/soffice_lease.h"

#include <algorithm>

#include "core/errors.h"
#include "core/guid.h"
#include "core/stopwatch.h"
#include "web/office_suite/soffice.h"

namespace zav::ornivex::printer {

SofficeLease::SofficeLease(const HostProgram& program, const CConversionInfo& request)
    : m_program{program},
      m_releaseWaitMs{
          std::min(WaitLimit(request.GetInitializationTimeout()), WaitLimit(request.GetFileConversionTimeout()))} {}

SofficeLease::~SofficeLease() {
    if (m_private) {
        m_program.StopHostProcess(m_private.Id());
    } else if (m_process.id != 0) {
        Attempt([this] {
            const Stopwatch releasing;
            COpenOfficeProcessPool::GetProcessPool().Release(m_process.id,
                                                             [&] { return !releasing.HasReached(m_releaseWaitMs); });
        });
    }
}

prnConversionResult SofficeLease::Acquire(bool pooled, const KeepWaiting& keepWaiting) noexcept {
    if (pooled) {
        try {
            m_process = COpenOfficeProcessPool::GetProcessPool().Acquire(keepWaiting);
            return prnConversionSuccess;
        } catch (const SofficePoolOfOtherUser&) {
            return prnConversionHostOfOtherUser;
        } catch (const SofficePoolTimeout&) {
            return prnConversionInitTimeout;
        } catch (...) {
            return prnConversionCannotOpenHost;
        }
    }

    return ValueOr(prnConversionCannotOpenHost, [this] {
        m_process.pipeName = MakeOpenOfficePipeName(core::CGUID{}.GetValue());
        if (!m_private.Launch(SofficeCommandLine(m_program, m_process.pipeName))) return prnConversionCannotOpenHost;
        m_process.id = m_private.Id();
        m_private.Resume();
        return prnConversionSuccess;
    });
}

}  // namespace zav::ornivex::printer
