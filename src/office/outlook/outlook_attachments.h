#pragma once

#include <list>
#include <string>
#include <vector>

#include "office/outlook/outlook_auto.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer {

/// The attachments of a message as files, each in a folder of its own that goes with this object.
class OutlookAttachments {
public:
    /// Saves the attachments of `mail`, and then those of the messages among them. One that cannot be saved is left
    /// out. False when messages are nested too deeply.
    bool ConvertOutlookItem(const OutlookAuto& outlook, const AutomationObject& mail);

    /// In the order in which they were saved.
    const std::vector<std::wstring>& Files() const { return m_files; }

private:
    /// The messages among the files from `first` on, which lie `depth` messages deep.
    bool ConvertNestedMessages(const OutlookAuto& outlook, std::size_t first, int depth);
    void SaveOutlookAttachments(const OutlookAuto& outlook, const AutomationObject& mail);
    /// `html` is the message's HTML body, empty for one in another format.
    void SaveAttachment(const AutomationObject& attachment, const std::wstring& html);
    void SaveAs(const AutomationObject& attachment, const std::wstring& name);

    std::list<TempFolderGuard> m_folders;
    std::vector<std::wstring> m_files;
};

}  // namespace zav::ornivex::printer
