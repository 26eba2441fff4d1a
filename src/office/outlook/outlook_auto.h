#pragma once

#include "office/office_flow.h"

namespace zav::ornivex::printer {

inline constexpr OfficeProduct kOutlook{L"Outlook.Application", L"Microsoft Outlook", L"OUTLOOK.EXE", L"OUTLOOK.EXE"};

/// The first version that opens a message or a card from its file as it is, and that writes HTML bodies.
inline constexpr int kOutlook2007 = 12;

/// The classes of item that can be printed, as OlObjectClass numbers them.
enum class OutlookItemKind { kOther = 0, kAppointment = 26, kContact = 40, kMail = 43 };

/// An item that the route brought into Outlook, which it closes without saving when it goes. Outlook keeps an item
/// that it opened as it is, from its file, open for all its clients until one closes it, and one made from a template
/// or shown in an inspector until it ends.
class OutlookItem {
public:
    OutlookItem() = default;
    explicit OutlookItem(AutomationObject item) : m_item{std::move(item)} {}
    OutlookItem(OutlookItem&& other) noexcept { *this = std::move(other); }
    OutlookItem& operator=(OutlookItem&& other) noexcept;
    ~OutlookItem() { Close(); }

    const AutomationObject& Object() const { return m_item; }
    /// kOther also for no item at all.
    OutlookItemKind Kind() const;
    /// Closes it and lets go of it.
    void Close() noexcept;

private:
    AutomationObject m_item;
};

/// Outlook. Its items are not documents that it keeps open, so the caller holds them.
class OutlookAuto : public OfficeAuto {
public:
    /// No wait for Outlook outlasts the watch of `monitor`.
    explicit OutlookAuto(const CPrintMonitor& monitor) : OfficeAuto{kOutlook}, m_monitor{monitor} {}

    OwnerTest GetOwnerTest(Purpose) const override { return OwnerTest::kImageName; }
    void Quit(const HostProcess& process) override { EndApplication(process); }

    OutlookItem OutlookOpenItem(const std::wstring& file) const;

private:
    AutomationObject OpenContactCard(const std::wstring& file) const;

    const CPrintMonitor& m_monitor;
};

}  // namespace zav::ornivex::printer
