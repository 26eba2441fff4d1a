#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace standin::office {

class Kind;
class Value;
struct State;

/// An automation object: some state, seen as one kind of object. Without a kind it is Nothing.
struct Object {
    const Kind* kind = nullptr;
    std::shared_ptr<State> state;

    /// A property, as the application itself reads and writes it: unchecked and not journaled.
    Value Get(std::string_view member) const;
    void Set(std::string_view member, const Value& value) const;
};

/// An argument or a result. An empty one is a missing argument, or no result.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, short, int, float, double, std::wstring, Object>;

    Value() = default;
    template <class T>
    requires std::is_constructible_v<Variant, T> Value(T value) : m_value{std::move(value)} {}
    Value(const std::string& utf8);

    const Variant& Held() const { return m_value; }
    bool IsEmpty() const { return m_value.index() == 0; }
    template <class T>
    const T* If() const {
        return std::get_if<T>(&m_value);
    }

    /// True counts as -1; what is no number gives `fallback`.
    double Real(double fallback = 0) const;
    int Int(int fallback = 0) const { return static_cast<int>(Real(fallback)); }
    bool Bool(bool fallback = false) const { return Real(fallback) != 0; }
    std::wstring Text() const;

    /// As the journal shows it.
    std::string Describe() const;
    /// What a word of a script means in the place of this value.
    Value Like(const std::string& word) const;

private:
    Variant m_value;
};

/// What lies behind one or more objects.
struct State : std::enable_shared_from_this<State> {
    virtual ~State() = default;

    virtual void Store(const std::string& property, const Value& value) { properties[property] = value; }
    /// Whether calls on it fail, as they do on a closed document.
    virtual bool IsGone() const { return false; }

    std::map<std::string, Value> properties;  ///< Those that were set, by "Kind.Member".
};

template <class T>
std::shared_ptr<T> Share(T& state) {
    return std::static_pointer_cast<T>(state.shared_from_this());
}

}  // namespace standin::office
