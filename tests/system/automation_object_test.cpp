/*
 * Checks AutomationObject against an IDispatch within the test itself. Recorder writes each call
 * down as a line of text and answers with itself, so a whole chain of calls ends up in one log. A
 * test sets `outcome` and `raised` beforehand to choose how Invoke ends, then compares the log,
 * the look-ups, the reference count or the error that ErrorOf caught.
 */
#include "system/automation_object.h"

#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;

// Notes what it is asked, and gives itself as every result. A name's identifier is its length.
class Recorder final : public IDispatch {
public:
    AutomationObject AsObject() {
        AutomationObject object;
        Refer(*object.Receive());
        return object.OfVaryingKind();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Only counts and never deletes, since a Recorder lives on the test's stack and has to outlive
    // the objects that refer to it.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        lookUps.push_back(Utf8(names[0]));
        for (UINT i = 0; i < count; ++i) ids[i] = lstrlenW(names[i]);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* call, VARIANT* result,
                                     EXCEPINFO* error, UINT*) override {
        std::string line = std::to_string(id) + " flags " + std::to_string(flags) + ":";
        // Automation passes arguments last first, with the named ones in front, so 10, 20, 30 are
        // noted as "30 20 10" and a named one as identifier=value.
        for (UINT i = 0; i < call->cArgs; ++i) {
            line += ' ';
            if (i < call->cNamedArgs) line += std::to_string(call->rgdispidNamedArgs[i]) + '=';
            line += std::to_string(V_I4(&call->rgvarg[i]));
        }
        calls.push_back(line);
        lastLocale = locale;
        *error = raised;
        if (result && SUCCEEDED(outcome)) Refer(*result);
        return outcome;
    }

    ULONG references = 0;
    std::vector<std::string> lookUps, calls;
    LCID lastLocale = 0;
    HRESULT outcome = S_OK;
    EXCEPINFO raised{};

private:
    void Refer(VARIANT& value) {
        V_VT(&value) = VT_DISPATCH;
        V_DISPATCH(&value) = this;
        AddRef();
    }
};

// Gives S_OK when nothing is thrown, so that a missing error fails the caller's check of the code.
ComError ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ComError& error) {
        return error;
    }
    return ComError{S_OK};
}

TEST(AutomationObject, PassesArgumentsAsAutomationWantsThem) {
    Recorder server;
    {
        const AutomationObject object = server.AsObject();
        object.Call(L"Open", 10, 20, 30);
        object.Get(L"Count");
        object.Item(7);
        object.Put(L"Visible", 1);
        object.DoNamed(L"Go", {{L"A", 10}, {L"BBB", 20}});
        EXPECT_EQ(server.lastLocale, LOCALE_USER_DEFAULT);
        // The last call noted is Do on the result of Get, so the locale must carry over from an
        // object to its results.
        object.InLocale(1033).Get(L"Book").Do(DISPID{99}, 5);
        EXPECT_EQ(server.lastLocale, 1033u);
    }
    // Flags are 1 for a method, 2 for reading a property and 4 for setting one; Item asks for 1
    // and 2 together. The value to set travels as the named argument -3, DISPID_PROPERTYPUT.
    EXPECT_THAT(server.calls, ElementsAre("4 flags 1: 30 20 10", "5 flags 2:", "4 flags 3: 7", "7 flags 4: -3=1",
                                          "2 flags 1: 3=20 1=10", "4 flags 2:", "99 flags 1: 5"));
    EXPECT_EQ(server.references, 0u);
}

TEST(AutomationObject, LooksAMemberUpOncePerKindOfObject) {
    Recorder server;
    const AutomationObject object = server.AsObject();
    for (int i = 0; i < 3; ++i) {
        object.Get(L"Words").Item(i).Get(L"Text");
        object.Get(L"Fields").Item(i);
    }
    // "Item" is there twice because what Words gives and what Fields gives count as different
    // kinds. The calls themselves are all made: 5 in each of 3 rounds.
    EXPECT_THAT(server.lookUps, ElementsAre("Words", "Item", "Text", "Fields", "Item"));
    EXPECT_EQ(server.calls.size(), 15u);

    server.lookUps.clear();
    // "Words" and "Item" are still known from the loop above, but each OfVaryingKind makes the
    // look-up of "Text" start anew.
    for (int i = 0; i < 2; ++i) object.Get(L"Words").Item(i).OfVaryingKind().Get(L"Text");
    EXPECT_THAT(server.lookUps, ElementsAre("Text", "Text"));
}

TEST(AutomationObject, ThrowsTheApplicationsOwnError) {
    const auto fillIn = [](EXCEPINFO* info) {
        info->wCode = 1004;
        info->bstrDescription = SysAllocString(L"deferred");
        return S_OK;
    };
    // The number is the low 16 bits of `scode`, here 0x1520 = 5408, or else `wCode`, and without
    // either the low bits of the outcome. The strings pass to the caller of Invoke, which frees
    // them by COM's rule, so each row serves one call only.
    const struct {
        HRESULT outcome;
        EXCEPINFO raised;
        int number;
        std::wstring description;
    } cases[] = {
        {DISP_E_EXCEPTION, {.bstrDescription = SysAllocString(L"wrong"), .scode = SCODE(0x800A1520)}, 5408, L"wrong"},
        {DISP_E_EXCEPTION, {.wCode = 5408}, 5408, L""},
        {DISP_E_EXCEPTION, {.pfnDeferredFillIn = fillIn}, 1004, L"deferred"},
        {DISP_E_EXCEPTION, {}, HRESULT_CODE(DISP_E_EXCEPTION), L""},
        {RPC_E_DISCONNECTED, {}, HRESULT_CODE(RPC_E_DISCONNECTED), L""},
    };
    for (const auto& row : cases) {
        Recorder server;
        server.outcome = row.outcome;
        server.raised = row.raised;
        const ComError error = ErrorOf([&] { server.AsObject().Call(L"Open"); });
        EXPECT_TRUE(FAILED(error.Code()));
        EXPECT_EQ(error.Number(), row.number);
        EXPECT_EQ(error.Description(), row.description);
    }
    // An object that refers to nothing must throw as well, not call through a null pointer.
    EXPECT_EQ(ErrorOf([] { AutomationObject{}.Get(L"Name"); }).Code(), E_POINTER);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
