#include "system/automation_object.h"

#include <ole2.h>

#include <map>
#include <ranges>
#include <vector>

namespace zav::ornivex::printer {
namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

using UniqueText = std::unique_ptr<OLECHAR, decltype(&SysFreeString)>;

ComError ApplicationError(EXCEPINFO& info) {
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    const UniqueText source{info.bstrSource, SysFreeString};
    const UniqueText description{info.bstrDescription, SysFreeString};
    const UniqueText helpFile{info.bstrHelpFile, SysFreeString};

    HRESULT code = DISP_E_EXCEPTION;
    if (info.wCode != 0) code = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, info.wCode);
    if (info.scode != 0) code = info.scode;
    return ComError{code, description ? description.get() : L""};
}

}  // namespace

struct AutomationObject::Kind {
    std::map<std::wstring, Resolved, std::less<>> byName;
    std::map<DISPID, Resolved> byId;
};

AutomationObject AutomationObject::Create(const wchar_t* progId, DWORD classContext) {
    CLSID classId;
    IUnknown* created = nullptr;
    if (FAILED(CLSIDFromProgID(progId, &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, classContext, IID_PPV_ARGS(&created))))
        return {};
    const std::unique_ptr<IUnknown, Releaser> unknown{created};

    AutomationObject object;
    VARIANT* value = object.Receive();
    if (FAILED(OleRun(created)) || FAILED(created->QueryInterface(IID_PPV_ARGS(&V_DISPATCH(value))))) return {};
    V_VT(value) = VT_DISPATCH;
    return object.OfVaryingKind();
}

void AutomationObject::Put(Member member, const Variant& value) const {
    DISPID name = DISPID_PROPERTYPUT;
    Invoke(Resolve(member).id, DISPATCH_PROPERTYPUT, {&value, 1}, {&name, 1}, nullptr);
}

void AutomationObject::DoNamed(const wchar_t* method, std::initializer_list<NamedArgument> arguments) const {
    std::vector<LPOLESTR> names{const_cast<LPOLESTR>(method)};
    std::vector<Variant> values;
    for (const auto& [name, value] : arguments) {
        names.push_back(const_cast<LPOLESTR>(name));
        values.push_back(value);
    }
    std::vector<DISPID> ids(names.size());
    CheckCom(Dispatch().GetIDsOfNames(IID_NULL, names.data(), static_cast<UINT>(names.size()), m_locale, ids.data()));

    const auto argumentIds = std::span{ids}.subspan(1);
    std::ranges::reverse(argumentIds);
    Invoke(ids.front(), DISPATCH_METHOD, values, argumentIds, nullptr);
}

AutomationObject AutomationObject::OfVaryingKind() const {
    AutomationObject copy{*this};
    copy.m_kind = std::make_shared<Kind>();
    return copy;
}

AutomationObject AutomationObject::InLocale(LCID locale) const {
    AutomationObject copy{*this};
    copy.m_locale = locale;
    return copy;
}

IDispatch& AutomationObject::Dispatch() const {
    if (!*this) throw ComError{E_POINTER};
    return *V_DISPATCH(&Raw());
}

const AutomationObject::Resolved& AutomationObject::Resolve(Member member) const {
    IDispatch& dispatch = Dispatch();
    if (!member.name) {
        const auto [known, added] = m_kind->byId.try_emplace(member.id, member.id, nullptr);
        if (added) known->second.resultKind = std::make_shared<Kind>();
        return known->second;
    }
    if (const auto known = m_kind->byName.find(member.name); known != m_kind->byName.end()) return known->second;

    auto name = const_cast<LPOLESTR>(member.name);
    CheckCom(dispatch.GetIDsOfNames(IID_NULL, &name, 1, m_locale, &member.id));
    return m_kind->byName.try_emplace(member.name, member.id, std::make_shared<Kind>()).first->second;
}

AutomationObject AutomationObject::Fetch(Member member, WORD flags, std::span<const Variant> arguments) const {
    const Resolved& resolved = Resolve(member);
    AutomationObject result;
    result.m_kind = resolved.resultKind;
    result.m_locale = m_locale;
    Invoke(resolved.id, flags, arguments, {}, result.Receive());
    return result;
}

// `names` belong to the last arguments, the very last first.
void AutomationObject::Invoke(DISPID member, WORD flags, std::span<const Variant> arguments, std::span<DISPID> names,
                              VARIANT* result) const {
    // Automation wants the arguments in reverse order. These copies borrow what the originals own.
    std::vector<VARIANT> reversed;
    for (const Variant& argument : arguments | std::views::reverse) reversed.push_back(argument.Raw());
    DISPPARAMS parameters{reversed.data(), names.data(), static_cast<UINT>(reversed.size()),
                          static_cast<UINT>(names.size())};

    EXCEPINFO error{};
    const HRESULT outcome = Dispatch().Invoke(member, IID_NULL, m_locale, flags, &parameters, result, &error, nullptr);
    if (outcome == DISP_E_EXCEPTION) throw ApplicationError(error);
    CheckCom(outcome);
}

}  // namespace zav::ornivex::printer
