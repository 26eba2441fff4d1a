/*
 * Checks how the two identifier classes spell their values and that new values differ. The first
 * test reads thread and time back out of the text, then makes identifiers on several threads at
 * once to look for repeated times.
 */
#include <windows.h>

#include <mmsystem.h>

#include <future>
#include <set>

#include "core/guid.h"
#include "core/uid.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

DWORD NumberAt(const std::wstring& text, std::size_t position) {
    // The text spells the number's bytes lowest first: 0x12345678 appears as 78563412, and the
    // swap restores it.
    return _byteswap_ulong(std::stoul(text.substr(position, 8), nullptr, 16));
}

TEST(Uid, SpellsTheThreadAndATimeThatNoOtherHas) {
    const DWORD before = timeGetTime();
    const std::wstring text = core::CUID{}.GetText();
    ASSERT_THAT(Utf8(text), AllOf(SizeIs(21), StartsWith("@ZAV@")));
    EXPECT_EQ(text.find_first_not_of(L"0123456789ABCDEF", 5), text.npos);
    EXPECT_EQ(NumberAt(text, 5), GetCurrentThreadId());
    // Unsigned differences stay right when the timer wraps: from FFFFFFF0 to 5 is 21.
    EXPECT_LE(NumberAt(text, 13) - before, timeGetTime() - before);

    std::vector<std::future<std::vector<core::CUID>>> batches;
    for (int i = 0; i < 4; ++i)
        batches.push_back(std::async(std::launch::async, [] { return std::vector<core::CUID>(50); }));
    // A set drops repeats, so four batches of 50 leave 200 entries only if all times differ.
    std::set<DWORD> times;
    for (auto& batch : batches) {
        for (const core::CUID& uid : batch.get()) times.insert(NumberAt(uid.GetText(), 13));
    }
    EXPECT_THAT(times, SizeIs(200));
}

TEST(Guid, IsNewAndSpeltInUpperCaseWithoutBraces) {
    const GUID value{0xF000ABCD, 0x0E, 0xFEDC, {0x80, 1, 2, 3, 0xAA, 0xBB, 0xCC, 0x0D}};
    EXPECT_STREQ(core::CGUID{value}.GetText(), L"F000ABCD-000E-FEDC-8001-0203AABBCC0D");
    EXPECT_STRNE(core::CGUID{}.GetText(), core::CGUID{}.GetText());
}

}  // namespace
}  // namespace zav::ornivex::printer::test
