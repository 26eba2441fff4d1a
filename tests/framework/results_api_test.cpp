#include <zavprnlib/print_exception.h>

#include <optional>

#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

TEST(Results, AValueWithoutAMeaningIsUndefinedNotUnknown) {
    EXPECT_STREQ(MapConversionResultValue(prnConversionResult{-1}), L"Unknown error");
    EXPECT_STREQ(MapConversionResultValue(prnConversionResult{-83}), L"XML Lite is missing");
    EXPECT_STREQ(MapPrinterResultValue(prnPrinterResult{-19}), L"Unable to create output file");
    EXPECT_STREQ(MapResultValue(prnResult{-19}), L"Unable to find printer");

    EXPECT_STREQ(MapResultValue(prnResult{-4}), L"Undefined error");
    EXPECT_STREQ(MapConversionResultValue(prnConversionResult{-7}), L"Undefined error");
    EXPECT_STREQ(MapPrinterResultValue(prnPrinterResult{1}), L"Undefined error");
}

TEST(PrintException, KeepsItsOwnMessageAndFallsBackToTheStandardOne) {
    EXPECT_STREQ(CPrintException(prnInvalidParameter, nullptr).GetMessageW(), L"Invalid parameter(s)");
    EXPECT_STREQ(CPrintException(prnInvalidParameter, L"").GetMessageW(), L"Invalid parameter(s)");

    std::optional<CPrintException> first{std::in_place, prnInvalidParameter, L"no such paper"};
    CPrintException assigned{prnUnknownError, L"old"};
    assigned = *first;
    first.reset();
    assigned = *&assigned;
    EXPECT_STREQ(assigned.GetMessageW(), L"no such paper");
    EXPECT_EQ(assigned.GetErrorCode(), prnInvalidParameter);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
