#include "office/outlook/outlook_auto.h"

#include "core/message_pump.h"
#include "system/files.h"
#include "system/shell.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kInspectorPollMs = 100;

}  // namespace

OutlookItemKind KindOf(const AutomationObject& item) {
    using enum OutlookItemKind;
    if (!item) return kOther;
    const auto kind = static_cast<OutlookItemKind>(item.Get(L"Class").AsLong());
    return kind == kMail || kind == kAppointment || kind == kContact ? kind : kOther;
}

AutomationObject OutlookAuto::OutlookOpenItem(const std::wstring& file) const {
    if (LowerCaseExtension(file) == L".vcf") return OpenContactCard(file).OfVaryingKind();
    // A template makes a new, unsent item, without the sender and the date of the message in the file.
    if (GetVersion() >= kOutlook2007)
        return m_application.Get(L"Session").Call(L"OpenSharedItem", file).OfVaryingKind();
    return m_application.Call(L"CreateItemFromTemplate", file, /*InFolder*/ Variant::Missing()).OfVaryingKind();
}

// A card is no template. The shell hands it to Outlook, which shows it in a new inspector.
AutomationObject OutlookAuto::OpenContactCard(const std::wstring& file) const {
    const auto inspectors = [this] { return m_application.Get(L"Inspectors"); };
    const long before = inspectors().Count();

    UniqueHandle messenger;
    if (ShellExecuteVerb(L"open", file, {}, messenger) != prnConversionSuccess) return {};
    do {
        if (!m_monitor.IsWatching()) throw ComError{E_ABORT};
        SleepWithMessagePump(nullptr, kInspectorPollMs);
    } while (inspectors().Count() <= before);
    return inspectors().Item(Variant::Int(before + 1)).Get(L"CurrentItem");
}

}  // namespace zav::ornivex::printer
