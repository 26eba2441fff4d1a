#include "office/outlook/outlook_auto.h"

#include "core/errors.h"
#include "core/message_pump.h"
#include "system/files.h"
#include "system/shell.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kInspectorPollMs = 100;
constexpr int olDiscard = 1;

}  // namespace

OutlookItem& OutlookItem::operator=(OutlookItem&& other) noexcept {
    Close();
    m_item = std::move(other.m_item);
    return *this;
}

OutlookItemKind OutlookItem::Kind() const {
    using enum OutlookItemKind;
    if (!m_item) return kOther;
    const auto kind = static_cast<OutlookItemKind>(m_item.Get(L"Class").AsLong());
    return kind == kMail || kind == kAppointment || kind == kContact ? kind : kOther;
}

void OutlookItem::Close() noexcept {
    if (m_item) Attempt([this] { m_item.Do(L"Close", olDiscard); });
    m_item.Release();
}

OutlookItem OutlookAuto::OutlookOpenItem(const std::wstring& file) const {
    const std::wstring extension = LowerCaseExtension(file);
    // As it is: a message with its sender and date, or a card, whatever program owns its type.
    if (GetVersion() >= kOutlook2007 && extension != L".oft")
        return OutlookItem{m_application.Get(L"Session").Call(L"OpenSharedItem", file).OfVaryingKind()};
    if (extension == L".vcf") return OutlookItem{OpenContactCard(file).OfVaryingKind()};
    // A template, or a message in an Outlook that cannot open it as it is, makes a new, unsent item, without the sender
    // and the date of a message.
    return OutlookItem{
        m_application.Call(L"CreateItemFromTemplate", file, /*InFolder*/ Variant::Missing()).OfVaryingKind()};
}

// A card is no template, and an Outlook before 2007 opens none from its file. The shell hands it to the program that
// owns its type: Outlook shows it in a new inspector.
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
