// OUTLOOK.EXE
#include <shlwapi.h>

#include "office/server/dialogs.h"
#include "office/server/document.h"
#include "office/server/host.h"
#include "support/files.h"
#include "support/text.h"

namespace standin::office {
namespace {

// The contents stay in memory from the time the item is opened, so saving does not depend on the
// file they came from.
struct Attachment : State {
    std::string name;
    std::string bytes;
};

// OpenItem fills the list once, from the script.
struct Item : Document {
    Objects attachments;
};

std::string FileName(Attachment& attachment) { return attachment.name; }

// Any failed write is reported as a missing path, whatever the cause.
void SaveAsFile(Attachment& attachment, const Value& path) {
    if (!WriteWholeFile(path.Text(), attachment.bytes))
        throw Error{0x80070003, "Cannot save the attachment. Path does not exist. Verify the path is correct."};
}

const Kind kAttachment{"Attachment",
                       {
                           Getter("FileName", FileName),
                           Property("DisplayName", L"").Initially(FileName),
                           Method("SaveAsFile(text Path)", SaveAsFile),
                       }};
const Kind kAttachments{"Attachments", {Count(), ItemMethod()}};

// The method takes neither a printer nor pages, so both are handed on empty.
void PrintOut(Item& item) {
    ShowPrintingWindow();
    item.Print({}, {});
}

// Members common to all four kinds of item, which differ here in the class number and in what a
// mail adds.
std::vector<Member> ItemMembers(int objectClass) {
    return {
        Constant("Class", objectClass),
        Getter("Attachments",
               [](Item& item) { return MakeList(kAttachments, [all = item.attachments] { return all; }); }),
        Method("PrintOut", PrintOut),
        Method("Close(int SaveMode)", CloseDocument),
    };
}

// An item counts as HTML when its script has an `html` line, the same line that HTMLBody returns.
int BodyFormat(Item& item) {
    constexpr int kPlain = 1, kHtml = 2;
    return item.script.Has("html") ? kHtml : kPlain;
}

const Kind kMailItem{"MailItem",
                     {
                         Getter("BodyFormat", BodyFormat).Since(10),
                         Getter("HTMLBody", [](Item& item) { return item.script.Text("html"); }),
                     },
                     ItemMembers(43)};
const Kind kAppointmentItem{"AppointmentItem", ItemMembers(26)};
const Kind kContactItem{"ContactItem", ItemMembers(40)};
const Kind kTaskItem{"TaskItem", ItemMembers(48)};

// The first word is the name. For `attachment-file` the second is the path to read, and an
// unreadable file throws. For `attachment` the second is the content itself, and without one the
// attachment becomes a small script with a single line of text.
Object ReadAttachment(const Script::Directive& directive) {
    const Script::Arguments& words = directive.arguments;
    const auto attachment = std::make_shared<Attachment>();
    attachment->name = words.at(0);
    attachment->bytes = directive.keyword == "attachment-file" ? ReadWholeFile(Wide(words.at(1))).value()
                        : words.size() > 1                     ? words[1]
                                                               : std::string{kScriptMark} + "\ntext Attachment\n";
    return kAttachment(*attachment);
}

enum class Opening {
    kAsItIs,
    kAsShared,    ///< As it is, and kept open for every client until one closes it.
    kAsTemplate,  ///< A new item made from the file: it has not been sent, so it has no sender and no date.
};

// Opens a scripted document and wraps it in the kind that its `item` line names, or in `usualKind`
// without such a line. A name outside the table makes at() throw.
Object OpenItem(const std::wstring& file, std::string_view usualKind, Opening opening = Opening::kAsItIs) {
    static const std::map<std::string, const Kind*> kKinds{
        {"mail", &kMailItem}, {"appointment", &kAppointmentItem}, {"contact", &kContactItem}, {"task", &kTaskItem}};
    // Nothing at hand renders a real item.
    if (!Script::FromDocument(file)) throw host::Traits().cannotOpen;
    const auto item = std::make_shared<Item>();
    // Set for items from OpenSharedItem; cards and templates are just loaded.
    if (opening == Opening::kAsShared) {
        item->Open(file);
        item->leaksUnlessClosed = true;
    } else {
        item->Load(file);
    }
    // The sender and date go in front of the first text, as "From X Sent Y ", so they become part
    // of what is printed. A template skips this even if its script names a sender.
    if (opening != Opening::kAsTemplate && item->script.Has("sender"))
        item->texts.front().insert(0,
                                   "From " + item->script.Text("sender") + " Sent " + item->script.Text("sent") + " ");
    for (const Script::Directive& directive : item->script.Directives()) {
        // The prefix covers both `attachment` and `attachment-file`; ReadAttachment tells them
        // apart.
        if (directive.keyword.starts_with("attachment")) item->attachments.push_back(ReadAttachment(directive));
    }
    return (*kKinds.at(item->script.Text("item", usualKind)))(*item);
}

struct Inspector : State {
    Object item;
};

const Kind kInspector{"Inspector", {Getter("CurrentItem", [](Inspector& inspector) { return inspector.item; })}};
const Kind kInspectors{"Inspectors", {Count(), ItemMethod()}};
// One entry for each card opened from the shell. Nothing here removes an entry, so the cards
// remain until the process ends.
Objects inspectors;

// No client is waiting for an answer, so an Error goes to the journal instead of leaving the
// function. A card that fails to open adds no inspector.
void OpenCard(const std::wstring& file) try {
    host::Journal("shell-open " + Utf8(file));
    host::FollowDocument(file);
    host::Reach("shell-open");
    const auto inspector = std::make_shared<Inspector>();
    inspector->item = OpenItem(file, "contact");
    inspectors.push_back(kInspector(*inspector));
} catch (const Error& error) {
    host::Journal("error shell-open " + error.description);
}

struct Session : State {};

/// Messages, cards and calendars, but no template.
Object OpenSharedItem(const Value& file) {
    // The extension is compared without regard to case. It decides the refusal of templates and
    // the default kind, but an `item` line in the script still overrides that kind.
    const wchar_t* extension = PathFindExtensionW(file.Text().c_str());
    if (_wcsicmp(extension, L".oft") == 0) throw host::Traits().cannotOpen;
    return OpenItem(file.Text(), _wcsicmp(extension, L".vcf") == 0 ? "contact" : "mail", Opening::kAsShared);
}

const Kind kNameSpace{"NameSpace", {Method("OpenSharedItem(file Path)", OpenSharedItem).Since(12)}};

const Kind kApplication{
    "Application",
    {
        host::VersionText(".0.0.4266"),
        Getter("Inspectors", [] { return MakeList(kInspectors, [] { return inspectors; }); }),
        Getter("Session", [] { return kNameSpace(*std::make_shared<Session>()); }),
        Method("CreateItemFromTemplate(file TemplatePath, object InFolder?)",
               [](const Value& file) { return OpenItem(file.Text(), "mail", Opening::kAsTemplate); }),
        Method("Quit", host::Quit),
    }};

// `openFromShell` lets the server open a card without a client; a client then reaches it through
// Inspectors and CurrentItem.
const ApplicationTraits kOutlook{
    .progId = L"Outlook.Application",
    .caption = "Microsoft Outlook",
    .windowClass = L"rctrl_renwnd32",
    .kind = kApplication,
    .general = {static_cast<unsigned>(E_FAIL), "The operation failed."},
    .cannotOpen = {static_cast<unsigned>(STG_E_FILENOTFOUND), "Cannot open the file."},
    .noSuchItem = {static_cast<unsigned>(DISP_E_EXCEPTION), "Array index out of bounds."},
    .openFromShell = OpenCard,
};

}  // namespace
}  // namespace standin::office

int main() { return standin::office::host::Serve(standin::office::kOutlook); }
