#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <span>
#include <string_view>

#include "system/com_error.h"
#include "system/variant.h"

namespace zav::ornivex::printer {

/// A late-bound automation object, or any other value that one returned. Every failure is thrown as ComError; using a
/// value that is no object gives E_POINTER.
///
///     document = application.Get(L"Documents").Call(L"Open", path, Variant::Missing(), true);
///
/// A call costs one round trip, because a member's identifier is looked up once per kind of object. Objects that were
/// reached by the same chain of members count as one kind; where that is not so, use OfVaryingKind.
class AutomationObject : public Variant {
public:
    /// A member, by name or by a published identifier.
    struct Member {
        Member(const wchar_t* memberName) : name{memberName} {}
        Member(DISPID memberId) : id{memberId} {}

        const wchar_t* name = nullptr;
        DISPID id = DISPID_UNKNOWN;
    };

    struct NamedArgument {
        const wchar_t* name;
        Variant value;
    };

    AutomationObject() = default;

    /// Creates an object and puts it into the running state. Gives no object when that fails.
    static AutomationObject Create(const wchar_t* progId, DWORD classContext);

    explicit operator bool() const { return Type() == VT_DISPATCH && V_DISPATCH(&Raw()); }
    void Release() { *this = {}; }

    /// Reads a property. With arguments it also serves where applications differ on whether the member is a method.
    template <class... Arguments>
    AutomationObject Get(Member member, const Arguments&... arguments) const {
        return Fetch(member, sizeof...(arguments) ? DISPATCH_PROPERTYGET | DISPATCH_METHOD : DISPATCH_PROPERTYGET,
                     Pack(arguments...));
    }

    void Put(Member member, const Variant& value) const;

    /// Calls a method for its result.
    template <class... Arguments>
    AutomationObject Call(Member member, const Arguments&... arguments) const {
        return Fetch(member, DISPATCH_METHOD, Pack(arguments...));
    }

    /// Calls a method without asking for a result, which some that have none would refuse.
    template <class... Arguments>
    void Do(Member member, const Arguments&... arguments) const {
        Invoke(Resolve(member).id, DISPATCH_METHOD, Pack(arguments...), {}, nullptr);
    }

    void DoNamed(const wchar_t* method, std::initializer_list<NamedArgument> arguments) const;

    // For collections.
    long Count() const { return Get(L"Count").AsLong(); }
    AutomationObject Item(const Variant& index) const { return Get(L"Item", index); }
    /// The items that the collection has now. Each is fetched when a loop comes to it.
    auto Items() const {
        return std::views::iota(0L, std::max(0L, Count())) |
               std::views::transform([collection = *this](long i) { return collection.Item(i + 1); });
    }

    /// This object, sharing no identifiers with others: for a member that returns objects of several kinds.
    AutomationObject OfVaryingKind() const;
    /// This object, passing `locale` with its calls and those of the objects it returns. The default is the user's.
    AutomationObject InLocale(LCID locale) const;

private:
    struct Kind;
    struct Resolved {
        DISPID id;
        std::shared_ptr<Kind> resultKind;
    };

    template <class... Arguments>
    static std::array<Variant, sizeof...(Arguments)> Pack(const Arguments&... arguments) {
        return {Variant(arguments)...};
    }

    IDispatch& Dispatch() const;
    const Resolved& Resolve(Member member) const;
    AutomationObject Fetch(Member member, WORD flags, std::span<const Variant> arguments) const;
    void Invoke(DISPID member, WORD flags, std::span<const Variant> arguments, std::span<DISPID> names,
                VARIANT* result) const;

    std::shared_ptr<Kind> m_kind;
    LCID m_locale = LOCALE_USER_DEFAULT;
};

}  // namespace zav::ornivex::printer
