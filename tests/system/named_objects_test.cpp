#include "system/named_objects.h"

#include "support/role_process.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr const wchar_t* kMutex = L"named-objects-mutex";
constexpr const wchar_t* kMapping = L"named-objects-mapping";

/// Takes the mutex, says so in the shared memory and keeps it.
TEST_ROLE(MutexHolder) {
    const CMutexLock lock{CNamedMutex{kMutex, false, false}};
    CNamedFileMapping mapping;
    mapping.Open(kMapping, false);
    CMappedView view;
    view.Map(mapping);
    *static_cast<volatile bool*>(view.GetView(1)) = lock.IsHeld();
    Sleep(INFINITE);
    return 0;
}

TEST(NamedObjects, LiveUntilTheLastCopyIsReleased) {
    const auto exists = [] { return static_cast<bool>(CNamedMutex{kMutex, false, false}); };
    EXPECT_FALSE(CMutexLock{CNamedMutex(kMutex, false, false)}.IsHeld());

    CNamedMutex first{kMutex, true, false};
    CNamedMutex second = first;
    first.Release();
    EXPECT_TRUE(exists());
    second.Release();
    EXPECT_FALSE(exists());
}

TEST(NamedObjects, AreSharedWithAProcessThatMayDieHoldingTheMutex) {
    CNamedFileMapping mapping;
    CMappedView view;
    mapping.Open(kMapping, false);
    view.Map(mapping);
    EXPECT_EQ(view.GetView(1), nullptr);
    mapping.Create(kMapping, 4096, false);
    view.Map(mapping);
    EXPECT_EQ(view.GetView(4097), nullptr);
    const auto* taken = static_cast<volatile bool*>(view.GetView(4096));
    ASSERT_TRUE(taken);

    const CNamedMutex mutex{kMutex, true, false};
    EXPECT_TRUE(CMutexLock{mutex}.IsHeld());
    const RoleProcess holder{L"MutexHolder"};
    ASSERT_TRUE(WaitUntil([&] { return *taken; }));
    EXPECT_FALSE(CMutexLock(mutex, 20).IsHeld());
    holder.Kill();
    EXPECT_TRUE(CMutexLock(mutex, 60'000).IsHeld());
}

}  // namespace
}  // namespace zav::ornivex::printer::test
