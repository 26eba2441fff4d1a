/*
 * Keeps a text file for each name under kHome and adds entries at its end. Record takes a named
 * mutex, which all processes of the session share, around opening, writing and closing;
 * ReadJournal splits the text at line feeds again.
 */
#include "support/journal.h"

#include <windows.h>

#include "support/files.h"
#include "support/text.h"

namespace standin {
namespace {

std::wstring JournalPath(std::string_view who) { return kHome + Wide(who) + L".journal"; }

}  // namespace

void Record(std::string_view who, std::string_view line) {
    // Wine appends in two steps, so writers take turns.
    const HANDLE turn = CreateMutexW(nullptr, FALSE, L"standin-journal");
    const std::string text = std::string{line} + '\n';
    CreateDirectoryW(kHome.c_str(), nullptr);

    WaitForSingleObject(turn, INFINITE);
    // OPEN_ALWAYS creates the journal at its first entry or after ClearJournal.
    const HANDLE file =
        CreateFileW(JournalPath(who).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    ReleaseMutex(turn);
    CloseHandle(turn);
}

std::vector<std::string> ReadJournal(std::string_view who) {
    const std::string text = ReadWholeFile(JournalPath(who)).value_or("");
    std::vector<std::string> lines;
    // Only text that ends in a line feed counts: "a\nb" gives just "a". An entry recorded with
    // line feeds inside comes back as several lines.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

void ClearJournal(std::string_view who) { DeleteFileW(JournalPath(who).c_str()); }

}  // namespace standin
