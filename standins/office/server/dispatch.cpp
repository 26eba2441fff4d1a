#include "office/server/dispatch.h"

#include <oleauto.h>

#include "office/server/host.h"
#include "office/server/model.h"
#include "support/text.h"

namespace standin::office {
namespace {

int exposedCount = 0;
int lookUpCount = 0;
int invokeCount = 0;

struct OwnedVariant : VARIANT {
    OwnedVariant() { VariantInit(this); }
    OwnedVariant(const OwnedVariant&) = delete;
    ~OwnedVariant() { VariantClear(this); }
};

BSTR NewBstr(const std::wstring& text) { return SysAllocStringLen(text.data(), static_cast<UINT>(text.size())); }

Value FromVariant(const VARIANT& variant) {
    switch (variant.vt) {
        case VT_EMPTY: return {};
        case VT_BOOL: return variant.boolVal != VARIANT_FALSE;
        case VT_I2: return variant.iVal;
        case VT_I4:
        case VT_INT: return variant.intVal;
        case VT_R4: return variant.fltVal;
        case VT_R8: return variant.dblVal;
        case VT_BSTR: return std::wstring{variant.bstrVal, SysStringLen(variant.bstrVal)};
    }
    // No member here has a use for a client's object.
    if (variant.vt == VT_DISPATCH && !variant.pdispVal) return Object{};
    throw Refusal{DISP_E_TYPEMISMATCH};
}

VARIANT ToVariant(const Value& value) {
    constexpr VARTYPE kTypeOfAlternative[] = {VT_EMPTY, VT_BOOL, VT_I2, VT_I4, VT_R4, VT_R8, VT_BSTR, VT_DISPATCH};
    VARIANT variant{};
    variant.vt = kTypeOfAlternative[value.Held().index()];
    switch (variant.vt) {
        case VT_BOOL:
        case VT_I2: variant.iVal = static_cast<short>(value.Int()); break;
        case VT_I4: variant.lVal = value.Int(); break;
        case VT_R4: variant.fltVal = *value.If<float>(); break;
        case VT_R8: variant.dblVal = value.Real(); break;
        case VT_BSTR: variant.bstrVal = NewBstr(value.Text()); break;
        case VT_DISPATCH: variant.pdispVal = value.If<Object>()->kind ? Expose(*value.If<Object>()) : nullptr; break;
    }
    return variant;
}

Value Convert(VARIANT* given, const Parameter& parameter) {
    static const std::map<std::string, VARTYPE> kConversions{{"bool", VT_BOOL}, {"short", VT_I2},  {"int", VT_I4},
                                                             {"float", VT_R4},  {"double", VT_R8}, {"text", VT_BSTR},
                                                             {"file", VT_BSTR}};
    OwnedVariant argument;
    if (given) VariantCopyInd(&argument, given);
    if (!given || (argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND)) {
        if (!parameter.optional) throw Refusal{DISP_E_PARAMNOTOPTIONAL};
        return {};
    }
    if ((parameter.type == "string" && argument.vt != VT_BSTR) ||
        (parameter.type == "object" && argument.vt != VT_DISPATCH))
        throw Refusal{DISP_E_TYPEMISMATCH};
    if (const auto type = kConversions.find(parameter.type); type != kConversions.end()) {
        const HRESULT result = VariantChangeType(&argument, &argument, 0, type->second);
        if (FAILED(result)) throw Refusal{result};
    }
    return FromVariant(argument);
}

/// A call is read in the language of its locale. The user's default stands for the regional settings; the system's
/// default, and the neutral locale as Excel takes it, for the system's locale.
bool TakesLanguageOf(LCID locale) {
    const std::vector<LANGID>& languages = host::Traits().languages;
    if (languages.empty()) return true;
    if (locale == LOCALE_USER_DEFAULT) {
        locale = static_cast<LCID>(host::Directions().Number("user-locale", static_cast<int>(GetUserDefaultLCID())));
    } else if (locale == LOCALE_SYSTEM_DEFAULT || locale == LOCALE_NEUTRAL) {
        locale =
            static_cast<LCID>(host::Directions().Number("system-locale", static_cast<int>(GetSystemDefaultLCID())));
    }
    return std::ranges::count(languages, LANGIDFROMLCID(locale)) > 0;
}

/// Parameters that later versions added come last.
UINT ParameterCount(const Member& member) {
    return static_cast<UINT>(std::ranges::count_if(
        member.parameters, [version = host::Version()](const Parameter& one) { return one.since <= version; }));
}

Arguments Bind(const Member& member, const DISPPARAMS& call) {
    const UINT count = ParameterCount(member);
    const auto required = std::ranges::count(member.parameters, false, &Parameter::optional);
    if (call.cArgs > count || call.cArgs < required) throw Refusal{DISP_E_BADPARAMCOUNT};

    std::vector<VARIANT*> given(member.parameters.size());
    for (UINT i = call.cArgs; i-- > 0;) {
        const UINT position = i < call.cNamedArgs ? static_cast<UINT>(call.rgdispidNamedArgs[i]) : call.cArgs - 1 - i;
        if (position >= count || given[position]) throw Refusal{DISP_E_PARAMNOTFOUND};
        given[position] = &call.rgvarg[i];
    }
    Arguments arguments;
    for (std::size_t i = 0; i < given.size(); ++i)
        arguments.values.emplace_back(member.parameters[i].name, Convert(given[i], member.parameters[i]));
    return arguments;
}

/// Differs from kind to kind and from application to application, so that an identifier used on the wrong one fails.
DISPID IdOf(const Kind& kind, const Member& member) {
    if (member.id) return *member.id;
    return static_cast<DISPID>(std::hash<std::string>{}(host::Traits().caption + kind.NameOf(member)) >> 40) + 0x10000;
}

const Member& MemberById(const Kind& kind, DISPID id) {
    for (const Member& member : kind.Members()) {
        if (IdOf(kind, member) == id && member.since <= host::Version()) return member;
    }
    throw Refusal{DISP_E_MEMBERNOTFOUND};
}

void Put(const Object& object, const Member& member, const DISPPARAMS& call) {
    if (!member.putValue) throw Refusal{DISP_E_MEMBERNOTFOUND};
    if (call.cNamedArgs != 1 || call.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) throw Refusal{DISP_E_PARAMNOTFOUND};
    if (call.cArgs != 1) throw Refusal{DISP_E_BADPARAMCOUNT};

    const Value value = Convert(call.rgvarg, *member.putValue);
    const std::string name = object.kind->NameOf(member);
    host::Journal(name + " = " + value.Describe());
    host::Reach(name);
    host::Reach(name + '=');
    if (value.Real() < member.low || value.Real() > member.high) throw host::Traits().outOfRange;
    member.onPut(*object.state, {{{member.name, value}}});
    object.state->Store(name, value);
}

Value Call(const Object& object, const Member& member, WORD flags, const DISPPARAMS& call) {
    if (!(flags & (member.isMethod ? DISPATCH_METHOD : DISPATCH_PROPERTYGET))) throw Refusal{DISP_E_MEMBERNOTFOUND};
    if (!member.isMethod && member.parameters.empty() && call.cArgs > 0) {
        // As in Borders(9), the arguments are for the default member of the property's value.
        const Value value = Call(object, member, flags, {});
        const Object* inner = value.If<Object>();
        const Member* item = inner && inner->kind ? inner->kind->Find("Item") : nullptr;
        if (!item) throw Refusal{DISP_E_BADPARAMCOUNT};
        return Call(*inner, *item, flags, call);
    }

    const Arguments arguments = Bind(member, call);
    const std::string name = object.kind->NameOf(member);
    std::string line = name;
    for (const Parameter& parameter : member.parameters) {
        const Value& value = arguments[parameter.name];
        if (!value.IsEmpty()) line += ' ' + parameter.name + '=' + value.Describe();
        if (parameter.type == "file") host::FollowDocument(value.Text());
    }
    if (member.isMethod && member.id != DISPID_VALUE) host::Journal(line);
    host::Reach(name);
    return Evaluate(object, member, arguments);
}

void JournalRefusal(const std::string& member, HRESULT result) {
    char code[16];
    wsprintfA(code, " 0x%08lX", result);
    host::Journal("refused " + member + code);
}

HRESULT Raise(const Error& error, EXCEPINFO* info) {
    constexpr unsigned kOfficeFacility = 0x800A0000;
    if (!info) return DISP_E_EXCEPTION;
    *info = {.bstrSource = NewBstr(Wide(host::Traits().caption)), .bstrDescription = NewBstr(Wide(error.description))};
    if (error.number > 0xFFFF) {
        info->scode = static_cast<SCODE>(error.number);
    } else if (host::Directions().Text("errors") == "wcode") {
        info->wCode = static_cast<WORD>(error.number);
    } else {
        info->scode = static_cast<SCODE>(kOfficeFacility + error.number);
    }
    return DISP_E_EXCEPTION;
}

class Dispatcher final : public IDispatch {
public:
    explicit Dispatcher(Object object) : m_object{std::move(object)} { ++exposedCount; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        *result = iid == IID_IUnknown || iid == IID_IDispatch ? this : nullptr;
        if (!*result) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() override {
        if (const ULONG left = --m_references) return left;
        delete this;
        if (--exposedCount == 0) host::OnLastRelease();
        return 0;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return DISP_E_BADINDEX;
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        ++lookUpCount;
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        if (!TakesLanguageOf(locale)) {
            JournalRefusal(m_object.kind->Name() + '.' + Utf8(names[0]), TYPE_E_INVDATAREAD);
            return TYPE_E_INVDATAREAD;
        }
        std::fill_n(ids, count, DISPID_UNKNOWN);
        const Member* member = m_object.kind->Find(Utf8(names[0]));
        if (member && member->since <= host::Version()) {
            ids[0] = IdOf(*m_object.kind, *member);
            for (UINT i = 1; i < count; ++i) {
                for (UINT position = 0; position < ParameterCount(*member); ++position) {
                    if (_wcsicmp(Wide(member->parameters[position].name).c_str(), names[i]) == 0)
                        ids[i] = static_cast<DISPID>(position);
                }
            }
        }
        const DISPID* unknown = std::find(ids, ids + count, DISPID_UNKNOWN);
        if (unknown == ids + count) return S_OK;
        host::Journal("unknown " + m_object.kind->Name() + '.' + Utf8(names[unknown - ids]));
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* call, VARIANT* result,
                                     EXCEPINFO* info, UINT*) override {
        ++invokeCount;
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        std::string name = m_object.kind->Name() + '.' + std::to_string(id);
        try {
            const Member& member = MemberById(*m_object.kind, id);
            name = m_object.kind->NameOf(member);
            if (m_object.state->IsGone() || host::IsQuitting()) throw Refusal{RPC_E_DISCONNECTED};
            if (!TakesLanguageOf(locale)) throw Refusal{TYPE_E_INVDATAREAD};
            if (flags & DISPATCH_PROPERTYPUT) {
                Put(m_object, member, *call);
            } else if (const Value value = Call(m_object, member, flags, *call); result) {
                *result = ToVariant(value);
            }
            return S_OK;
        } catch (const Error& error) {
            host::Journal("error " + name + ' ' + error.description);
            return Raise(error, info);
        } catch (const Refusal& refusal) {
            JournalRefusal(name, refusal.result);
            return refusal.result;
        } catch (const std::exception& error) {
            host::Journal("bad-script " + name + ' ' + error.what());
            return E_UNEXPECTED;
        }
    }

private:
    std::atomic<ULONG> m_references = 1;
    const Object m_object;
};

}  // namespace

IDispatch* Expose(const Object& object) { return new Dispatcher{object}; }

int ExposedCount() { return exposedCount; }

void RecordCallTotals() {
    host::Journal("calls GetIDsOfNames=" + std::to_string(lookUpCount) + " Invoke=" + std::to_string(invokeCount));
}

}  // namespace standin::office
