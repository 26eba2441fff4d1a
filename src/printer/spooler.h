#pragma once

#include <windows.h>

#include <winspool.h>

#include <vector>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// Owns a printer handle: `UniquePrinter printer{CPrinterUtil::OpenPrinterDriver(name)};`
using UniquePrinter = Unique<HANDLE, &ClosePrinter>;

/// The spooler calls that Wine lacks or gets wrong, so that a test can put its own in their place.
struct SpoolerFunctions {
    decltype(&AddFormW) addForm = &AddFormW;
    decltype(&GetFormW) getForm = &GetFormW;
    decltype(&DeleteFormW) deleteForm = &DeleteFormW;
    decltype(&EnumJobsW) enumJobs = &EnumJobsW;
    decltype(&GetJobW) getJob = &GetJobW;
    decltype(&AdvancedDocumentPropertiesW) advancedDocumentProperties = &AdvancedDocumentPropertiesW;
};

SpoolerFunctions& Spooler();

/// The reply of a spooler function that says how large a buffer it needs: an `Info`, then the data it points to.
template <class Info>
class SpoolerReply {
public:
    /// Calls `query(buffer, size, &needed)` until the buffer is large enough.
    template <class Query>
    explicit SpoolerReply(Query query) {
        for (DWORD needed = 0; !query(m_bytes.data(), static_cast<DWORD>(m_bytes.size()), &needed);) {
            if (needed <= m_bytes.size()) return;
            m_bytes.resize(needed);
        }
        if (!m_bytes.empty()) m_info = reinterpret_cast<Info*>(m_bytes.data());
    }
    SpoolerReply(const SpoolerReply&) = delete;
    SpoolerReply& operator=(const SpoolerReply&) = delete;

    /// False when the query failed or had nothing to report.
    explicit operator bool() const { return m_info != nullptr; }
    Info* Get() const { return m_info; }
    Info* operator->() const { return m_info; }

private:
    std::vector<BYTE> m_bytes;
    Info* m_info = nullptr;
};

/// A printer's configuration with its default DEVMODE, to be changed and written back.
class PrinterConfiguration {
public:
    /// Throws as CPrinterUtil::OpenPrinterDriver does, and prnUnknownError when there is no DEVMODE to read.
    explicit PrinterConfiguration(const wchar_t* printerName);

    PRINTER_INFO_2W* operator->() const { return m_info.Get(); }

    /// ERROR_SUCCESS, or why the spooler refused.
    DWORD Write() const;

private:
    UniquePrinter m_printer;
    SpoolerReply<PRINTER_INFO_2W> m_info;
};

/// The spooler takes its texts as non-constant, although it never changes them.
inline wchar_t* SpoolerText(const wchar_t* text) { return const_cast<wchar_t*>(text); }

}  // namespace zav::ornivex::printer
