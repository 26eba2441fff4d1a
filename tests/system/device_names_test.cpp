#include "system/device_names.h"

#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

TEST(DeviceNames, AreToldByWhatComesBeforeTheFirstDotInAnyCase) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"nul", true},
        {L"NUL", true},
        {L"nul.pdf", true},
        {L"Nul.report.pdf", true},
        {L"nul .pdf", true},
        {L"nul  ", true},
        {L"con.pdf", true},
        {L"PRN", true},
        {L"aux.txt", true},
        {L"COM0.pdf", true},
        {L"com9", true},
        {L"Lpt5.pdf", true},
        {L"COM\u00B9.pdf", true},
        {L"lpt\u00B2", true},
        {L"LPT\u00B3 .pdf", true},
        {L"null.pdf", false},
        {L"nu.pdf", false},
        {L"anul.pdf", false},
        {L"report.nul", false},
        {L"COM10.pdf", false},
        {L"COM.pdf", false},
        {L"LPTx.pdf", false},
        {L"COM\u2074.pdf", false},
        {L" nul.pdf", false},
        {L"", false},
        {L".pdf", false},
    };
    for (const auto& [name, isDevice] : cases) EXPECT_EQ(IsDeviceName(name), isDevice) << Utf8(name);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
