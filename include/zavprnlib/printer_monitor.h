#pragma once

#include <memory>
#include <mutex>

#include "listeners.h"
#include "product_info.h"

namespace zav::ornivex::printer {

/// Shows a listener every job that reaches the PDF printer, whichever program prints it.
///
/// The listener may refuse any job, and may change one that is not a conversion's own. It is called on two threads of
/// the library, possibly at once. A job that vanishes without announcing its end is reported as ended, with
/// prnPrinterNoInformation. At most ten monitors see a job, and only the first monitor on the machine sees those that
/// are printed on another desktop.
class ZAVPRN_API CPrinterMonitor : public IDispatchEventListener, public IJobEventListener {
public:
    explicit CPrinterMonitor(const ZAVPRODUCTINFO* productInfo);
    /// A copy has the source's listener and texts, and is not running.
    CPrinterMonitor(const CPrinterMonitor& other);
    CPrinterMonitor& operator=(const CPrinterMonitor& other);
    ~CPrinterMonitor() override;

    /// The listener is not owned, and must live until End has returned; null removes it.
    void SetEventListener(IPrinterEventListener* listener);
    /// Given to each job that may be changed, unless it is empty; cut to 511 characters. Like the password below, only
    /// a job that the user's own process prints, with its record in a file that only the user may change, gets it.
    void SetBannerMessage(const wchar_t* message);
    const wchar_t* GetBannerMessage() const;
    /// Given to each job that may be changed; cut to 32 characters.
    void SetSignatureDigitalIDPassword(const wchar_t* password);

    /// Starts watching, unless the monitor is running. Throws CPrintException with prnOutOfMemory.
    void Begin();
    /// Stops watching, and waits for calls of the listener to return. The listener itself may call it, and may delete
    /// the monitor: the monitor is then stopped at once, and its threads end when that call of the listener returns.
    void End();

    /// Without a window, `message` is an event's code on the printer-event pipe.
    LRESULT OnEvent(HWND window, UINT message, WPARAM jobNumber, LPARAM value) override;
    void OnJobEnded(DWORD jobNumber, DWORD spoolerJobId, DWORD processId) override;

private:
    // Everything that a copy of the monitor takes over.
    struct Settings {
        ZAVPRODUCTINFO productInfo;
        IPrinterEventListener* listener = nullptr;
        wchar_t digitalIdPassword[33]{};
        wchar_t bannerMessage[512]{};
    };
    struct Threads;
    // Who sent an event over the pipe.
    struct PipeSender {
        DWORD processId;
        /// Whether it acts for the user or for an account that a printer side runs under.
        bool trusted;
    };

    Settings _GetSettings() const;
    std::shared_ptr<Threads> _GetThreads() const;
    void _Stop(bool awaitCallsOnOtherThreads);
    /// `sender` is null for an event that did not come over the pipe.
    LRESULT _OnEvent(HWND window, UINT message, WPARAM jobNumber, LPARAM value, const PipeSender* sender);
    LRESULT _ProcessInitAndUpdateEvent(HWND window, DWORD jobNumber, bool isInit, const Settings& settings,
                                       const PipeSender* sender, Threads* threads);

    mutable std::mutex m_lock;  // Never held across a wait or a call of the listener.
    Settings m_settings;
    std::shared_ptr<Threads> m_threads;  // Null unless running.
};

}  // namespace zav::ornivex::printer
