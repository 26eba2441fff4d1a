#include <algorithm>
#include <set>

#include "fuzzing.h"
#include "xps/interleaved_parts.h"

namespace zav::ornivex::printer::test {

// Each line is an entry's name. Whatever the names, a joined part lists each of its pieces once, numbered from 0 in
// their order, and only the one at the end as the last.
void Fuzz(Bytes input) {
    const std::wstring text = AsText(input);
    std::vector<std::wstring> names;
    InterleavedParts interleaved;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        names.push_back(text.substr(start, end - start));
        interleaved.Add(names.back(), names.size() - 1);
        start = end + 1;
    }
    MayReject([&] {
        std::set<std::size_t> seen;
        for (const auto& [part, entries] : interleaved.Join()) {
            Check(!entries.empty());
            for (std::size_t number = 0; number < entries.size(); ++number) {
                Check(seen.insert(entries[number]).second);
                const std::wstring& name = names.at(entries[number]);
                Check(name.size() > part.size() + 1 && name.starts_with(part));
                std::wstring piece = name.substr(part.size() + 1);
                std::ranges::transform(piece, piece.begin(),
                                       [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c + 32 : c; });
                Check(std::stoul(piece.substr(1)) == number);
                Check(piece.ends_with(L"].last.piece") == (number + 1 == entries.size()));
            }
        }
    });
}

}  // namespace zav::ornivex::printer::test
