#pragma once

// The language in which an application's object model is written down.
#include <windows.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "office/server/value.h"

namespace standin::office {

/// Thrown by a member to raise one of the application's errors. A number above 16 bits is a whole SCODE.
struct Error {
    unsigned number;
    std::string description;
};

/// Thrown to fail a call with a bare HRESULT.
struct Refusal {
    HRESULT result;
};

/// The arguments of a call, checked and converted, in the order of the member's parameters.
struct Arguments {
    const Value& operator[](std::string_view name) const;

    std::vector<std::pair<std::string, Value>> values;
};

/// What a member does: any function that takes, as it needs them, the object's state by its real type, the
/// `const Arguments&`, and the first argument as a `const Value&`.
class Handler {
public:
    Handler() = default;
    template <class Function>
    requires requires(Function function) { std::function{function}; }
    Handler(Function function) : m_run{Adapt(std::function{function})} {}
    /// Gives the same state as an object of another kind.
    Handler(const Kind& kind);

    Value operator()(State& state, const Arguments& arguments) const {
        return m_run ? m_run(state, arguments) : Value{};
    }

private:
    using Run = std::function<Value(State&, const Arguments&)>;

    template <class Wanted>
    static Wanted Pick([[maybe_unused]] State& state, [[maybe_unused]] const Arguments& arguments) {
        if constexpr (std::is_same_v<Wanted, const Arguments&>) {
            return arguments;
        } else if constexpr (std::is_same_v<Wanted, const Value&>) {
            return arguments.values.at(0).second;
        } else {
            return dynamic_cast<Wanted>(state);
        }
    }

    template <class Result, class... Wanted>
    static Run Adapt(std::function<Result(Wanted...)> function) {
        return [function]([[maybe_unused]] State& state, [[maybe_unused]] const Arguments& arguments) -> Value {
            if constexpr (std::is_void_v<Result>) {
                function(Pick<Wanted>(state, arguments)...);
                return {};
            } else {
                return function(Pick<Wanted>(state, arguments)...);
            }
        };
    }

    Run m_run;
};

/// Written "TYPE Name", with "?" when optional and "@N" when it came with version N. The types are bool, short, int,
/// float, double and text, to which an argument is converted as automation does; string, which must be a text already;
/// file, a text that names a document to open; object; and any.
struct Parameter {
    std::string type;
    std::string name;
    bool optional = false;
    int since = 0;
};

struct Member {
    Member Since(int version) &&;
    /// For a member whose published dispatch identifier callers rely on.
    Member Id(DISPID published) &&;
    /// Putting a number outside these bounds raises an error.
    Member Within(double lowest, double highest) &&;
    /// Called with the new value before it is stored.
    Member OnPut(Handler handler) &&;
    /// Gives the property's value as long as none was put.
    Member Initially(Handler handler) &&;
    /// Takes a put of any type.
    Member Untyped() &&;

    std::string name;
    bool isMethod = false;
    std::vector<Parameter> parameters;
    Handler run;
    std::optional<Parameter> putValue;  ///< None when it cannot be put.
    Handler onPut;
    double low = std::numeric_limits<double>::lowest();
    double high = std::numeric_limits<double>::max();
    int since = 0;
    std::optional<DISPID> id;
};

/// `signature` is "Name", or "Name(parameter, ...)". A member called Item is the default member and is not journaled.
Member Method(std::string_view signature, Handler handler = {});
/// A read-only property.
Member Getter(std::string_view signature, Handler handler);
Member Constant(std::string_view name, const Value& value);
/// A property that keeps what is put, and has the type of its initial value.
Member Property(std::string_view name, const Value& initial);

class Kind {
public:
    Kind(std::string name, std::vector<Member> members, const std::vector<Member>& moreMembers = {});

    const std::string& Name() const { return m_name; }
    const std::vector<Member>& Members() const { return m_members; }
    /// Whatever the letter case and the version; null when there is none.
    const Member* Find(std::string_view name) const;
    std::string NameOf(const Member& member) const { return m_name + '.' + member.name; }

    Object operator()(State& state) const { return {this, state.shared_from_this()}; }

private:
    std::string m_name;
    std::vector<Member> m_members;
};

/// Calls a method or reads a property.
Value Evaluate(const Object& object, const Member& member, const Arguments& arguments);

using Objects = std::vector<Object>;

/// The state of a collection, which follows the changes of what it lists.
struct List : State {
    /// Counted from 1; raises the application's error when there is none.
    Object At(const Value& index) const;

    std::function<Objects()> items;
};

Object MakeList(const Kind& kind, std::function<Objects()> items);
/// The Count of a List.
Member Count();
/// The Item of a List, which is a method in some applications and a property in others.
Member ItemMethod();
Member ItemGetter();

}  // namespace standin::office
