#include <algorithm>

#include "fuzzing.h"
#include "xps/character_mapper.h"
#include "xps/font_obfuscation.h"
#include "xps/font_record.h"

namespace zav::ornivex::printer::test {

void Fuzz(Bytes input) {
    const std::wstring tail = AsText(input.last(std::min<std::size_t>(input.size(), 48)));
    MayReject([&] {
        std::vector<std::uint8_t> copy{input.begin(), input.end()};
        DeobfuscateFont(tail, copy);
    });
    MayReject([&] {
        const TT::FontFile font{input};
        GetFontFingerprint(font);
        MayReject([&] {
            Check(std::ranges::all_of(GetPrintableFontName(font), [](char c) { return c > ' ' && c < 0x7F; }));
        });
        MayReject([&] { font.GetAscentDescent(); });

        TT::CharacterMapper mapper{font};
        for (const std::wstring& text : {std::wstring{L"ABC\xF041"}, std::wstring{L"A\xD83D\xDE00"}, tail}) {
            MayReject([&] {
                for (const std::uint32_t glyph : mapper.Map(text)) font.GetHorizontalMetrics().GetAdvanceWidth(glyph);
            });
        }
    });
}

}  // namespace zav::ornivex::printer::test
