#pragma once

#include <functional>
#include <string>

#include "system/automation_object.h"
#include "system/host_program.h"

namespace zav::ornivex::printer {

/// Given to an application for a document without a password, so that it fails on a protected one instead of asking.
inline constexpr const wchar_t* kDummyPassword = L"&%=rmq=%&";

inline constexpr int msoFeatureInstallNone = 0;

/// What tells one Office application from another.
struct OfficeProduct {
    const wchar_t* progId;
    const wchar_t* windowTitle;
    const wchar_t* imageName = nullptr;
    const wchar_t* appPathsName = nullptr;
    DWORD classContext = CLSCTX_ALL;

    /// The installed program, by its "App Paths" key.
    HostProgram FindHost() const;
};

/// The application's process, as far as a flow has come to know it.
struct HostProcess {
    const HostProgram& program;
    DWORD id = 0;
    /// It was found, and is not another user's.
    bool owned = false;
};

/// One Office application under automation: the part of it that the print and export flows drive. Failed calls throw
/// ComError.
class OfficeAuto {
public:
    /// How the application's process is found.
    enum class OwnerTest {
        kCaption,          ///< By a caption that it is given for a moment.
        kWindow,           ///< By its main window.
        kWindowOfAnyUser,  ///< The same, without asking whose process it is.
        kImageName,        ///< The application runs only once, so any of its windows will do.
    };
    enum class Purpose { kPrint, kExport };

    OfficeAuto(const OfficeAuto&) = delete;
    OfficeAuto& operator=(const OfficeAuto&) = delete;
    virtual ~OfficeAuto() = default;

    const OfficeProduct& Product() const { return m_product; }
    bool IsStarted() const { return static_cast<bool>(m_application); }
    /// The major version, once the application is started.
    int GetVersion() const { return m_version; }

    /// Starts the application and reads its version. False when it cannot be started.
    virtual bool CreateApplication();

    virtual OwnerTest GetOwnerTest(Purpose purpose) const = 0;
    virtual HWND GetMainWindow() const { return nullptr; }
    std::wstring GetCaption() const { return m_application.Get(L"Caption").AsText(); }
    void SetCaption(const std::wstring& caption) const { m_application.Put(L"Caption", caption); }

    /// Makes the application fit for unattended work.
    virtual void ApplyApplicationSettings() {}

    /// Closes the document and lets go of a started application, ending it where that is the route's rule.
    virtual void Quit(const HostProcess& process) = 0;

protected:
    explicit OfficeAuto(const OfficeProduct& product) : m_product{product} {}

    /// The two halves of CreateApplication.
    bool Connect();
    void ReadVersion();
    /// CreateApplication for an application that is told about macros, from the version `securitySince` on, in which
    /// it came to know AutomationSecurity.
    bool CreateApplicationWithMacros(bool enableMacros, int securitySince);

    /// Allows or forbids the macros of the documents that are opened from now on.
    void SetAutomationSecurity(bool enableMacros) const;

    /// Closes the document, if one is open, with `close`. True when the application is to be ended then: because that
    /// failed, or because its collection `documents` is empty. Otherwise it serves someone else.
    bool CloseDocument(const std::function<void()>& close, const wchar_t* documents);
    /// Ends an owned process by its id, any other by asking it to quit.
    void EndApplication(const HostProcess& process);

    AutomationObject m_application;
    AutomationObject m_document;

private:
    const OfficeProduct& m_product;
    int m_version = 0;
};

/// A window handle that an object model gives as a number.
HWND AsWindow(const Variant& value);

}  // namespace zav::ornivex::printer
