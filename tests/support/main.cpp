#include <gmock/gmock.h>

#include "support/role_process.h"

#ifdef ZAVPRN_BUILDING
#include "library/lifetime.h"
#endif

int main(int argc, char** argv) {
    using namespace zav::ornivex::printer;

#ifdef ZAVPRN_BUILDING
    // The objects are linked into this program, so no loader calls the library's entry point.
    struct Attachment {
        Attachment() { AttachLibrary(GetModuleHandleW(nullptr)); }
        ~Attachment() { DetachLibrary(); }
    } attachment;
#endif

    if (const auto exitCode = test::PlayRequestedRole()) return *exitCode;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
