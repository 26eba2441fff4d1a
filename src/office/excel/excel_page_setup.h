#pragma once

#include <zavprnlib/excel_print_job.h>

#include <vector>

#include "system/automation_object.h"

namespace zav::ornivex::printer {

inline constexpr long kSmallestExcelZoom = 10;
inline constexpr long kLargestExcelZoom = 400;

/// The changes that a job's options make to the page set-up of a sheet.
class ExcelPageSetupByDispId {
public:
    /// `application` converts the margins.
    ExcelPageSetupByDispId(const ExcelOption& options, const AutomationObject& application);

    bool IsEmpty() const { return m_changes.empty(); }
    /// A chart sheet takes no scaling: Excel scales worksheets only.
    void ApplyTo(const AutomationObject& sheet, bool isWorksheet) const;

private:
    struct Change {
        DISPID property;
        Variant value;
        bool worksheetsOnly = false;
    };

    void AddMargins(const ExcelOption& options, const AutomationObject& application);
    void AddPaper(const ExcelOption& options);
    void AddScaling(const ExcelOption& options);

    std::vector<Change> m_changes;
};

}  // namespace zav::ornivex::printer
