#include "office/server/model.h"

#include <sstream>

#include "office/server/host.h"

namespace standin::office {
namespace {

Parameter ParseParameter(const std::string& text) {
    Parameter parameter;
    std::string name;
    std::istringstream{text} >> parameter.type >> name;
    parameter.name = name.substr(0, name.find_first_of("?@"));
    parameter.optional = name.find('?') != name.npos;
    if (const std::size_t at = name.find('@'); at != name.npos) parameter.since = std::stoi(name.substr(at + 1));
    return parameter;
}

Value ItemAt(List& list, const Value& index) { return list.At(index); }

}  // namespace

Value Object::Get(std::string_view member) const { return Evaluate(*this, *kind->Find(member), {}); }

void Object::Set(std::string_view member, const Value& value) const {
    state->Store(kind->NameOf(*kind->Find(member)), value);
}

const Value& Arguments::operator[](std::string_view name) const {
    for (const auto& [key, value] : values) {
        if (key == name) return value;
    }
    throw std::logic_error{"no parameter " + std::string{name}};
}

Handler::Handler(const Kind& kind) : m_run{[&kind](State& state, const Arguments&) { return kind(state); }} {}

Member Member::Since(int version) && {
    since = version;
    return std::move(*this);
}

Member Member::Id(DISPID published) && {
    id = published;
    return std::move(*this);
}

Member Member::Within(double lowest, double highest) && {
    low = lowest;
    high = highest;
    return std::move(*this);
}

Member Member::OnPut(Handler handler) && {
    onPut = std::move(handler);
    return std::move(*this);
}

Member Member::Initially(Handler handler) && {
    run = std::move(handler);
    return std::move(*this);
}

Member Member::Untyped() && {
    putValue->type = "any";
    return std::move(*this);
}

Member Getter(std::string_view signature, Handler handler) {
    const std::size_t open = signature.find('(');
    Member member{.name = std::string{signature.substr(0, open)}, .run = std::move(handler)};
    if (member.name == "Item") member.id = DISPID_VALUE;
    if (open == signature.npos) return member;

    std::istringstream list{std::string{signature.substr(open + 1, signature.size() - open - 2)}};
    for (std::string text; std::getline(list, text, ',');) member.parameters.push_back(ParseParameter(text));
    return member;
}

Member Method(std::string_view signature, Handler handler) {
    Member member = Getter(signature, std::move(handler));
    member.isMethod = true;
    return member;
}

Member Constant(std::string_view name, const Value& value) {
    return Getter(name, [value] { return value; });
}

Member Property(std::string_view name, const Value& initial) {
    constexpr const char* kTypeOfAlternative[] = {"any", "bool", "short", "int", "float", "double", "text", "object"};
    Member member = Constant(name, initial);
    member.putValue = Parameter{kTypeOfAlternative[initial.Held().index()], member.name};
    return member;
}

Kind::Kind(std::string name, std::vector<Member> members, const std::vector<Member>& moreMembers)
    : m_name{std::move(name)}, m_members{std::move(members)} {
    m_members.insert(m_members.end(), moreMembers.begin(), moreMembers.end());
}

const Member* Kind::Find(std::string_view name) const {
    for (const Member& member : m_members) {
        if (_stricmp(member.name.c_str(), std::string{name}.c_str()) == 0) return &member;
    }
    return nullptr;
}

Value Evaluate(const Object& object, const Member& member, const Arguments& arguments) {
    const std::string name = object.kind->NameOf(member);
    if (const auto put = object.state->properties.find(name); put != object.state->properties.end()) return put->second;

    std::optional<std::string> scripted;
    for (const Script::Arguments& directive : host::Directions().All("value")) {
        if (directive.at(0) == name) scripted = directive.at(1);
    }
    if (scripted == "nothing") return Object{};
    const Value result = member.run(*object.state, arguments);
    return scripted ? result.Like(*scripted) : result;
}

Object List::At(const Value& index) const {
    const Objects all = items();
    if (index.Int() < 1 || index.Int() > std::ssize(all)) throw host::Traits().noSuchItem;
    return all[index.Int() - 1];
}

Object MakeList(const Kind& kind, std::function<Objects()> items) {
    const auto list = std::make_shared<List>();
    list->items = std::move(items);
    return kind(*list);
}

Member Count() {
    return Getter("Count", [](List& list) { return static_cast<int>(list.items().size()); });
}

Member ItemMethod() { return Method("Item(int Index)", ItemAt); }

Member ItemGetter() { return Getter("Item(int Index)", ItemAt); }

}  // namespace standin::office
