#include <algorithm>

#include "fuzzing.h"
#include "office/outlook/plain_file_name.h"
#include "xps/part_names.h"

namespace zav::ornivex::printer::test {
namespace {

// Windows drops dots and blanks from the end of a name, so a name of nothing else may be a step to the parent.
void CheckStaysInside(std::wstring_view relativePath) {
    Check(relativePath.find_first_of(std::wstring_view{L":\0", 2}) == relativePath.npos);
    for (std::size_t start = 0, end; start < relativePath.size(); start = end + 1) {
        end = std::min(relativePath.find_first_of(L"\\/", start), relativePath.size());
        const std::wstring_view name = relativePath.substr(start, end - start);
        Check(name.size() < 2 || name.find_first_not_of(L". ") != name.npos);
        for (const std::wstring_view device : {L"nul", L"CON", L"com1"})
            Check(name.substr(0, name.find(L'.')) != device);
    }
}

}  // namespace

void Fuzz(Bytes input) {
    const std::wstring folder = L"C:\\job\\";
    const std::wstring text = AsText(input);
    for (const std::wstring& part :
         {text, SanitizeEntryName(text), ResolveReference(L"Documents/1/Pages/1.fpage", text)}) {
        const std::wstring path = PartFilePath(folder, part);
        if (path.empty()) continue;
        Check(path.starts_with(folder));
        CheckStaysInside(path.substr(folder.size()));
    }

    const std::wstring attachment = PlainFileName(text);
    Check(attachment.find_first_of(L"\\/") == attachment.npos);
    CheckStaysInside(attachment);
}

}  // namespace zav::ornivex::printer::test
