#include "web/office_suite/soffice_lease.h"

#include "core/errors.h"
#include "core/guid.h"
#include "web/office_suite/soffice.h"

namespace zav::ornivex::printer {

SofficeLease::~SofficeLease() {
    if (m_private) {
        m_program.StopHostProcess(m_private.Id());
    } else if (m_process.id != 0) {
        Attempt([this] { COpenOfficeProcessPool::GetProcessPool().Release(m_process.id); });
    }
}

prnConversionResult SofficeLease::Acquire(bool pooled) noexcept {
    if (pooled) {
        try {
            m_process = COpenOfficeProcessPool::GetProcessPool().Acquire();
            return prnConversionSuccess;
        } catch (const SofficePoolOfOtherUser&) {
            return prnConversionHostOfOtherUser;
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
