#pragma once

#include <zavprnlib/results.h>

#include "system/helper_process.h"
#include "system/host_program.h"
#include "web/office_suite/process_pool.h"

namespace zav::ornivex::printer {

/// The `soffice` of one conversion. At the end of the scope a pooled one is given back, and a private one is stopped.
class SofficeLease {
public:
    explicit SofficeLease(const HostProgram& program) : m_program{program} {}
    SofficeLease(const SofficeLease&) = delete;
    SofficeLease& operator=(const SofficeLease&) = delete;
    ~SofficeLease();

    /// prnConversionCannotOpenHost when no process can be had, and prnConversionHostOfOtherUser when the pool is
    /// another account's.
    prnConversionResult Acquire(bool pooled) noexcept;

    const SofficeProcess& Process() const { return m_process; }

private:
    const HostProgram& m_program;
    SofficeProcess m_process;
    HelperProcess m_private;
};

}  // namespace zav::ornivex::printer
