// The system's HTML Help program, as far as -decompile FOLDER FILE goes.
#include <windows.h>

#include <cstring>
#include <optional>

#include "hand_over.h"
#include "printer/print_file.h"
#include "support/arguments.h"
#include "support/files.h"
#include "support/linux_tools.h"
#include "support/text.h"

namespace {

using namespace standin;

constexpr std::size_t kDirectoryOffsetAt = 72, kDirectoryHeaderSize = 84;
constexpr std::size_t kChunkSizeAt = 16, kFirstListingChunkAt = 32, kChunkCountAt = 44, kPreviousChunkAt = 12;

std::int32_t NumberAt(const std::string& bytes, std::size_t offset) {
    std::int32_t value = 0;
    if (offset <= bytes.size() && bytes.size() - offset >= sizeof value)
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// A compiler may name a later listing chunk as the first, which the Linux tool trusts and the real program does not.
// Each listing chunk names the one before it, which leads back to the true first. None when the header names it.
std::optional<std::string> WithTrueFirstListingChunk(const std::string& helpFile) {
    const std::size_t directory = static_cast<std::uint32_t>(NumberAt(helpFile, kDirectoryOffsetAt));
    const std::size_t chunkSize = static_cast<std::uint32_t>(NumberAt(helpFile, directory + kChunkSizeAt));
    const std::int32_t named = NumberAt(helpFile, directory + kFirstListingChunkAt);
    std::int32_t first = named;
    while (first > 0 && first < NumberAt(helpFile, directory + kChunkCountAt)) {
        const std::size_t chunk = directory + kDirectoryHeaderSize + first * chunkSize;
        const std::int32_t previous = NumberAt(helpFile, chunk + kPreviousChunkAt);
        if (chunk >= helpFile.size() || helpFile.compare(chunk, 4, "PMGL") != 0 || previous < 0 || previous >= first)
            break;
        first = previous;
    }
    if (first == named) return std::nullopt;
    std::string mended = helpFile;
    std::memcpy(mended.data() + directory + kFirstListingChunkAt, &first, sizeof first);
    return mended;
}

}  // namespace

int main() {
    Script script = StartHost();
    const std::vector<std::wstring> words = ProgramArguments();
    if (words.size() != 3 || words[0] != L"-decompile") return kExitBadUsage;

    const std::string helpFile = ReadWholeFile(words[2]).value_or("");
    if (const std::size_t mark = helpFile.find(kScriptMark); mark != helpFile.npos)
        script = Script{helpFile.substr(mark)};
    // Only a file that needs mending is copied, so that a large one takes no more room on the disk.
    const ScratchFile copy{L".chm"};
    std::wstring unpacked = words[2];
    if (const std::optional<std::string> mended = WithTrueFirstListingChunk(helpFile)) {
        WriteWholeFile(copy.Path(), *mended);
        unpacked = copy.Path();
    }
    const std::string folder = LinuxPath(words[1]);
    RunTool({"extract_chmLib", LinuxPath(unpacked), folder});
    // The Linux tool writes any name that a damaged file holds; the real program cannot make one that Windows forbids.
    RunTool({"find", folder, "-mindepth", "1", "-depth", "(", "-name", R"(*[<>:"|?*\\]*)", "-o", "-name",
             "*[[:cntrl:]]*", ")", "-exec", "rm", "-rf", "{}", "+"});
    for (const Script::Arguments& file : script.All("file")) {
        const std::wstring path = words[1] + L'\\' + Wide(file.at(0));
        CreateDirectoryW(path.substr(0, path.find_last_of(L"\\/")).c_str(), nullptr);
        WriteWholeFile(path, file.at(1));
    }
    return 0;
}
