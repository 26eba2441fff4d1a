#include "monitor/message_server.h"

#include <aclapi.h>

#include "monitor/event_pipe.h"
#include "support/role_process.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

// Exits with 0 when it may not serve the pipe that the first argument names.
TEST_ROLE(CreatePipeInstance) {
    const UniqueHandle pipe{CreateNamedPipeW(arguments.at(0).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE,
                                             PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr)};
    return pipe ? 1 : 0;
}

const std::wstring kPipe = L"\\\\.\\pipe\\doubler";
constexpr DWORD kPatientMs = 60'000;

// Doubles a number, and throws for a negative one.
PipeService Doubler(DWORD patienceMs = kPatientMs) {
    PipeService service = MakePipeService<int, std::int64_t>(kPipe, [](const int& number, std::int64_t& reply) {
        if (number < 0) throw std::runtime_error{"negative"};
        reply += 2 * number;
    });
    service.patienceMs = patienceMs;
    return service;
}

UniqueHandle Connect() {
    UniqueHandle pipe;
    EXPECT_TRUE(WaitUntil([&] {
        pipe = UniqueHandle{
            CreateFileW(kPipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)};
        return static_cast<bool>(pipe);
    }));
    return pipe;
}

UniqueHandle Send(std::string_view bytes) {
    UniqueHandle pipe = Connect();
    DWORD written = 0;
    WriteFile(pipe.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    return pipe;
}

std::optional<std::int64_t> Receive(const UniqueHandle& pipe) {
    std::int64_t reply = 0;
    DWORD size = 0;
    if (!ReadFile(pipe.Get(), &reply, sizeof reply, &size, nullptr)) return std::nullopt;
    return reply;
}

constexpr std::string_view kTwentyOne{"\x15\0\0\0", 4};

TEST(MessageServer, DropsABadClientAndServesTheNext) {
    PipeDispatcher dispatcher{Doubler()};
    dispatcher.StartServing();

    for (const std::string& request : {std::string(3, 'x'), std::string(5, 'x'), std::string(4, '\xFF')}) {
        EXPECT_EQ(Receive(Send(request)), std::nullopt) << request.size();
        EXPECT_EQ(Receive(Send(kTwentyOne)), 42);
    }
    Connect();
    Send(kTwentyOne);
    EXPECT_EQ(Receive(Send(kTwentyOne)), 42) << "after clients that hung up early";

    const UniqueHandle silent = Connect();
    dispatcher.Stop();
    EXPECT_FALSE(WaitNamedPipeW(kPipe.c_str(), 1));
}

TEST(MessageServer, KeepsAReplyUntilItIsRead) {
    PipeDispatcher dispatcher{Doubler()};
    dispatcher.StartServing();

    const UniqueHandle slow = Send(kTwentyOne);
    DWORD waiting = 0;
    ASSERT_TRUE(
        WaitUntil([&] { return !PeekNamedPipe(slow.Get(), nullptr, 0, nullptr, &waiting, nullptr) || waiting; }));
    EXPECT_FALSE(WaitNamedPipeW(kPipe.c_str(), 300));
    EXPECT_EQ(Receive(slow), 42);
}

TEST(MessageServer, GivesUpOnAClientThatNeverSendsOrNeverReads) {
    PipeDispatcher dispatcher{Doubler(1000)};
    dispatcher.StartServing();

    const UniqueHandle silent = Connect();
    const UniqueHandle deaf = Send(kTwentyOne);
    EXPECT_TRUE(WaitUntil([] { return Receive(Send(kTwentyOne)) == 42; }));
}

TEST(MessageServer, ServesAClientForEachInstanceAndFailsWhenTheNameIsTaken) {
    PipeService service = Doubler();
    service.instanceCount = 2;
    {
        const UniqueHandle squatter{CreateNamedPipeW(kPipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE,
                                                     PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr)};
        EXPECT_THROW(MessageServer{service}, PipeServerError);
    }
    PipeDispatcher dispatcher{service};
    dispatcher.StartServing();
    const UniqueHandle silent = Connect();
    EXPECT_EQ(Receive(Send(kTwentyOne)), 42);
}

TEST(MessageServer, LetsEveryoneReadAndWriteButNobodyServeOrChangeItsRights) {
    PipeDispatcher dispatcher{Doubler()};
    dispatcher.StartServing();

    ACL* rights = nullptr;
    Unique<PSECURITY_DESCRIPTOR, &LocalFree> security;
    GetSecurityInfo(Connect().Get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &rights, nullptr,
                    security.Put());
    ASSERT_NE(rights, nullptr);
    // Without an entry for the owner's rights, the owner could change the others.
    std::map<std::string, ACCESS_MASK> granted;
    ACCESS_ALLOWED_ACE* entry = nullptr;
    for (DWORD index = 0; GetAce(rights, index, reinterpret_cast<void**>(&entry)); ++index) {
        EXPECT_EQ(entry->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
        const std::string who = IsWellKnownSid(&entry->SidStart, WinWorldSid)                ? "everyone"
                                : IsWellKnownSid(&entry->SidStart, WinCreatorOwnerRightsSid) ? "owner"
                                                                                             : "other";
        granted[who] |= entry->Mask;
    }
    // What a client that opens the pipe for reading and writing asks for, and neither WRITE_DAC nor WRITE_OWNER.
    constexpr ACCESS_MASK kReadAndWrite = FILE_GENERIC_READ | FILE_GENERIC_WRITE;
    EXPECT_THAT(granted, testing::UnorderedElementsAre(testing::Pair("everyone", kReadAndWrite),
                                                       testing::Pair("owner", kReadAndWrite)));

    // The one instance is the server's from its start to its stop.
    const RoleProcess secondServer{L"CreatePipeInstance", {kPipe}};
    EXPECT_EQ(secondServer.Wait(), 0);
}

TEST(PipeTransact, WantsAReplyOfTheRightSizeInTime) {
    const int request = 21;
    std::int64_t reply[2]{};
    const auto transact = [&](DWORD replySize, DWORD timeoutMs) {
        WaitNamedPipeW(kPipe.c_str(), kPatientMs);
        return PipeTransact(kPipe, &request, sizeof request, reply, replySize, timeoutMs);
    };
    EXPECT_FALSE(transact(8, kPatientMs));
    {
        const UniqueHandle mute{
            CreateNamedPipeW(kPipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE, 1, 8, 8, 0, nullptr)};
        EXPECT_FALSE(transact(8, 100));
    }
    PipeDispatcher dispatcher{Doubler()};
    dispatcher.StartServing();
    for (const DWORD size : {4, 16, 8}) EXPECT_EQ(transact(size, kPatientMs), size == 8) << size;
    EXPECT_EQ(reply[0], 42);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
