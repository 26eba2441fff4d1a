#include "office/outlook/outlook_attachments.h"

#include "core/errors.h"
#include "core/text.h"
#include "core/uid.h"
#include "office/outlook/plain_file_name.h"
#include "system/files.h"

namespace zav::ornivex::printer {
namespace {

constexpr int kDeepestNesting = 50;
constexpr int olFormatHTML = 2;

// Empty for a message in another format.
std::wstring HtmlBodyOf(const OutlookAuto& outlook, const AutomationObject& mail) {
    if (outlook.GetVersion() < kOutlook2007 || mail.Get(L"BodyFormat").AsLong() != olFormatHTML) return {};
    return mail.Get(L"HTMLBody").AsText();
}

bool IsShownInBody(const std::wstring& html, const std::wstring& name) { return Contains(html, L"src=\"cid:" + name); }

}  // namespace

bool OutlookAttachments::ConvertOutlookItem(const OutlookAuto& outlook, const AutomationObject& mail) {
    const std::size_t first = m_files.size();
    Attempt([&] { SaveOutlookAttachments(outlook, mail); });
    return ConvertNestedMessages(outlook, first, 1);
}

bool OutlookAttachments::ConvertNestedMessages(const OutlookAuto& outlook, std::size_t first, int depth) {
    for (std::size_t index = first, end = m_files.size(); index < end; ++index) {
        if (LowerCaseExtension(FileNameOf(m_files[index])) != L".msg") continue;
        // A message that Outlook cannot open stays what it is: one of the attachments, saved as a file.
        OutlookItem nested;
        if (!Attempt([&] { nested = outlook.OutlookOpenItem(m_files[index]); })) continue;
        if (nested.Kind() != OutlookItemKind::kMail) continue;
        if (depth >= kDeepestNesting) return false;

        const std::size_t itsFirst = m_files.size();
        Attempt([&] { SaveOutlookAttachments(outlook, nested.Object()); });
        // Only the message in the file is printed: the ones within it are done with.
        nested.Close();
        if (!ConvertNestedMessages(outlook, itsFirst, depth + 1)) return false;
    }
    return true;
}

void OutlookAttachments::SaveOutlookAttachments(const OutlookAuto& outlook, const AutomationObject& mail) {
    const AutomationObject attachments = mail.Get(L"Attachments");
    const long count = attachments.Count();
    const std::wstring html = HtmlBodyOf(outlook, mail);
    // Each on its own, so that one that cannot be saved costs no other.
    for (long index = 1; index <= count; ++index) Attempt([&] { SaveAttachment(attachments.Item(index), html); });
}

void OutlookAttachments::SaveAttachment(const AutomationObject& attachment, const std::wstring& html) {
    const std::wstring name = attachment.Get(L"FileName").AsText();
    if (IsShownInBody(html, name)) {
        // Keeps the picture off the printed list of attachments.
        attachment.Put(L"DisplayName", L"");
    } else if (const std::wstring plainName = PlainFileName(name); !plainName.empty()) {
        SaveAs(attachment, plainName);
    }
}

void OutlookAttachments::SaveAs(const AutomationObject& attachment, const std::wstring& name) {
    const std::wstring path = m_folders.emplace_back(core::CUID{}.GetText()).Path() + name;
    attachment.Do(L"SaveAsFile", path);
    m_files.push_back(path);
}

}  // namespace zav::ornivex::printer
