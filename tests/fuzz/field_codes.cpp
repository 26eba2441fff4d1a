#include "fuzzing.h"
#include "office/word/field_code.h"
#include "office/word/heading_styles.h"

namespace zav::ornivex::printer::test {

void Fuzz(Bytes input) {
    const std::wstring text = AsText(input);
    ParseHyperlinkFieldCode(text);
    const auto target = ParseHyperlinkFieldCode(L"HYPERLINK " + text);
    Check(target && target->text.size() <= text.size());
    IsRelativeAddress(target->text);
    Check(FirstFieldArgument(text).find(L' ') == std::wstring_view::npos);
    ParseBookmarkDepth(text);
}

}  // namespace zav::ornivex::printer::test
