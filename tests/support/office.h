#pragma once

// What the tests of the Office routes need. standins/office/README.md lists the directives of their scripts.
#include "support/jobs.h"

namespace zav::ornivex::printer::test {

using Lines = std::vector<std::string>;

struct OfficeApplication {
    std::string name;
    std::string image;
    std::wstring extension;
    decltype(&ExcelExportDocument) exportDocument = nullptr;

    /// Writes a test document of the application's type, named "in".
    std::wstring Document(std::string_view script = {}) const { return WriteDocument(L"in" + extension, script); }

    /// Converts a document in place, with a fresh journal.
    Outcome Print(CPrintJob& job, std::string_view script = {}) const;
    /// Calls the export function, with a fresh journal. `job` gives the option record and the initialization time-out.
    prnConversionResult Export(CPrintJob& job, std::string_view script = {}, long from = -1, long to = -1) const;

    /// The puts and method calls in the journal that begin with `start`, with paths reduced to their file names.
    Lines Calls(std::string_view start = {}) const;
    void ExpectNothingLeftBehind() const { test::ExpectNothingLeftBehind(Wide(image)); }
};

inline const OfficeApplication kWordApplication{"Word", "WINWORD.EXE", L".doc", WordExportDocument};
inline const OfficeApplication kExcelHost{"Excel", "EXCEL.EXE", L".xlsx", ExcelExportDocument};
inline const OfficeApplication kPowerPointHost{"PowerPoint", "POWERPNT.EXE", L".pptx", PowerPointExportDocument};
inline const OfficeApplication kPublisherHost{"Publisher", "MSPUB.EXE", L".pub", PublisherExportDocument};
inline const OfficeApplication kVisioHost{"Visio", "VISIO.EXE", L".vsd", VisioExportDocument};
inline const OfficeApplication kOutlookHost{"Outlook", "OUTLOOK.EXE", L".msg"};

/// A time-out that is meant to run out, but only after a host has started, even on a busy machine.
inline constexpr long kHostTimeoutMs = 8000;

}  // namespace zav::ornivex::printer::test
