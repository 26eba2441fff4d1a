#pragma once

// What the groups of records in a Word structure file share.
#include <string>
#include <string_view>

#include "system/automation_object.h"
#include "system/line_file.h"

namespace zav::ornivex::printer {

class StructureRecords : public LineFile {
public:
    using LineFile::LineFile;

    /// Writes the kind and the fields, even empty ones, as one line.
    template <class... Fields>
    void Write(std::string_view kind, const Fields&... fields) {
        Append(kind);
        ((Append(" "), AddField(fields)), ...);
        EndLine();
    }

private:
    void AddField(std::wstring_view text);
    void AddField(long number) { Append(std::to_string(number)); }
};

/// The positions of a range's first character and of the one after its last.
struct TextSpan {
    long start;
    long end;
};

TextSpan SpanOf(const AutomationObject& range);

/// The first UTF-16 unit of a range's text, or 0.
wchar_t CharacterCodeOf(const AutomationObject& range);

/// The empty range at the start of a page.
AutomationObject GoToPage(const AutomationObject& document, long page);

/// Some of what Word can tell about a range.
enum class RangeInformation { kDisplayedPage = 1, kPhysicalPage = 3, kPageCount = 4 };

long InformationOf(const AutomationObject& range, RangeInformation what);

}  // namespace zav::ornivex::printer
