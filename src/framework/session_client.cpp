#include "framework/session_client.h"

#include <memory>
#include <stdexcept>

#include "core/errors.h"
#include "core/module.h"
#include "core/table.h"
#include "core/text.h"
#include "system/dynamic_library.h"
#include "system/files.h"
#include "system/folders.h"

namespace zav::ornivex::printer {
namespace {

// The bytes of the option record follow it.
struct SessionRequest {
    prnPrintJobType jobType;
    std::uint32_t reserved[2];
    wchar_t replyPipe[MAX_PATH];
    FlatConversionInfo request;
    FlatPDFSetting setting;
};

static_assert(sizeof(SessionRequest) == 64032);
static_assert(offsetof(SessionRequest, replyPipe) == 12);
static_assert(offsetof(SessionRequest, request) == 532);
static_assert(offsetof(SessionRequest, setting) == 8864);

using InjectFunction = int(const void* block, std::size_t size, SessionResult* result);

constexpr std::pair<int, const char*> kClientFailures[] = {
    {1, "ZavMso6 instance could not be created"},
    {2, "ZavMso6 PrintOut failed"},
};

}  // namespace

std::vector<std::uint8_t> BuildSessionRequest(prnPrintJobType type, std::wstring_view replyPipe,
                                              const CConversionInfo& request, const CPDFSetting& setting) {
    const auto fixedPart = std::make_unique<SessionRequest>();
    std::vector<std::uint8_t> options;
    fixedPart->jobType = type;
    CopyText(fixedPart->replyPipe, replyPipe);
    request.Flatten(&fixedPart->request, options);
    setting.Serialize(fixedPart->setting);

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(fixedPart.get());
    std::vector<std::uint8_t> block(bytes, bytes + sizeof(SessionRequest));
    block.insert(block.end(), options.begin(), options.end());
    return block;
}

SessionResult InjectPrintOut(std::span<const std::uint8_t> block) {
    const DynamicLibrary client{PathInFolder(FolderOf(GetModulePath(GetLibraryModule())), L"zavprnmsocl.dll")};
    if (!client) throw std::runtime_error{"ZavMso6 client DLL could not be loaded"};
    auto* inject = client.Find<InjectFunction>("InjectPrintOutIntoInteractiveSession");
    if (!inject) throw std::runtime_error{"ZavMso6 client DLL could not find function"};

    // An exception of the client's own has to end here, while the code that destroys it is still loaded.
    SessionResult result;
    const int status = ValueOr(-1, [&] { return inject(block.data(), block.size(), &result); });
    if (status != 0) throw std::runtime_error{Lookup(kClientFailures, status, "ZavMso6 unknown error")};
    return result;
}

}  // namespace zav::ornivex::printer
