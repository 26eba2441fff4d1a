// The stand-in Office applications, driven without the library's routes.
#include "support/testing.h"
#include "system/automation_object.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr LCID kUsEnglish = 1033;
constexpr LCID kGerman = 1031;

HRESULT Outcome(const std::function<void()>& call) {
    try {
        call();
    } catch (const ComError& error) {
        return error.Code();
    }
    return S_OK;
}

TEST(StandInExcel, ReadsACallInTheLanguageOfItsLocale) {
    ScriptHost("EXCEL.EXE", "system-locale 1031\nuser-locale 1033");
    CoInitialize(nullptr);
    const struct {
        LCID locale;
        HRESULT outcome;
    } cases[] = {
        {kUsEnglish, S_OK},
        {LOCALE_USER_DEFAULT, S_OK},
        {kGerman, TYPE_E_INVDATAREAD},
        {LOCALE_SYSTEM_DEFAULT, TYPE_E_INVDATAREAD},
        {LOCALE_NEUTRAL, TYPE_E_INVDATAREAD},
    };
    {
        const AutomationObject excel = AutomationObject::Create(L"Excel.Application", CLSCTX_LOCAL_SERVER);
        ASSERT_TRUE(excel);
        // Looked up once in US English, the name is only invoked in the locale of the row.
        excel.InLocale(kUsEnglish).Get(L"Version");
        for (const auto& [locale, outcome] : cases) {
            SCOPED_TRACE(locale);
            EXPECT_EQ(Outcome([&] { excel.InLocale(locale).Get(L"Version"); }), outcome);
            EXPECT_EQ(Outcome([&] { excel.OfVaryingKind().InLocale(locale).Get(L"Visible"); }), outcome);
        }
        excel.InLocale(kUsEnglish).Do(L"Quit");
    }
    EXPECT_THAT(ReadJournal("EXCEL.EXE"), Contains(HasSubstr("refused Application.Visible 0x80028018")));
    CoUninitialize();
}

}  // namespace
}  // namespace zav::ornivex::printer::test
