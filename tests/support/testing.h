#pragma once

// What most tests need. Each test runs in a Wine prefix of its own, so it may change the registry and drive C: at
// will; but files that were there before are shared hard links, to be replaced or deleted and never written into.
#include <gmock/gmock.h>
#include <zavprnlib/print_exception.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/files.h"
#include "support/journal.h"
#include "support/text.h"

namespace zav::ornivex::printer::test {

using standin::ClearJournal;
using standin::ReadJournal;
using standin::ReadWholeFile;
using standin::Utf8;
using standin::Wide;

inline const std::wstring kProgramFolder = L"C:\\Program Files\\Zavitek\\Quillharbor7\\";
inline const std::wstring kProductKey = L"Software\\Zavitek\\Quillharbor7";

/// A path in the test's own folder; the folders on the way to it are made.
std::wstring TestPath(std::wstring_view name);
/// Writes a file there and gives its path.
std::wstring WriteTestFile(std::wstring_view name, std::string_view bytes);
/// Writes a test document there: a script for the stand-in that opens it.
std::wstring WriteDocument(std::wstring_view name, std::string_view script = {});
/// Leaves a script for every process of a stand-in.
void ScriptHost(std::string_view fileName, std::string_view script);

/// Where the exchange files of the user's print jobs lie.
std::wstring ExchangeFolder();

bool Exists(const std::wstring& path);
/// Lets every account change the file, as one planted by another account may.
void LetEveryoneChange(const std::wstring& path);
/// Lets every account read the file, and only its maker change it.
void LetEveryoneRead(const std::wstring& path);
/// The names in a folder, sorted.
std::vector<std::wstring> ListFolder(const std::wstring& folder);

/// Creates the key when it is missing.
void SetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text,
                     DWORD type = REG_SZ);

/// Waits, dispatching messages, until `condition` holds. False when it has not within a minute.
bool WaitUntil(const std::function<bool()>& condition);
/// Waits until the journal of `who` has a line that begins with `start`.
bool WaitForJournal(std::string_view who, std::string_view start);
/// What follows `start` on each line of the journal of `who` that begins with it.
std::vector<std::string> JournalEntries(std::string_view who, std::string_view start);

/// The code of the CPrintException that `call` throws; prnSuccess when it returns.
prnResult ThrownCode(const std::function<void()>& call);

}  // namespace zav::ornivex::printer::test
