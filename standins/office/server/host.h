#pragma once

// The application that this process plays: its script, journal, window and lifetime.
#include <windows.h>

#include "office/server/model.h"
#include "support/script.h"

namespace standin::office {

struct ApplicationTraits {
    const wchar_t* progId;
    std::string caption;
    const wchar_t* windowClass;
    const Kind& kind;

    Error general;  ///< What `fail` raises unless it says otherwise.
    Error cannotOpen;
    Error noSuchItem = general;
    Error outOfRange = general;

    /// The languages in which it takes names and values, besides the neutral locale; any when there are none.
    std::vector<LANGID> languages;
    bool endsWithLastReference = false;
    /// Takes the file of a command line "/v FILE", in the instance that already runs if there is one.
    void (*openFromShell)(const std::wstring& path) = nullptr;
};

namespace host {

/// The whole program.
int Serve(const ApplicationTraits& traits);

const ApplicationTraits& Traits();
Object Application();
int Version();
void Journal(const std::string& line);

/// The host script, followed by the test documents that were opened.
const Script& Directions();
void FollowDocument(const std::wstring& path);
/// Carries out the directives for `point`, and those for "point#N" when it is reached for the N-th time.
void Reach(const std::string& point);

/// Runs `work` on a thread of its own. The process stays for it, unless it is told to quit.
void RunInBackground(std::function<void()> work);
void Quit();
bool IsQuitting();
void OnLastRelease();

/// The main window's title as a property.
Member Caption();
/// The main window's handle as a property.
Member WindowHandle(std::string_view name);
/// The Version property: the major version, then `rest`.
Member VersionText(const std::string& rest = ".0");

}  // namespace host
}  // namespace standin::office
