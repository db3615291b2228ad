/*
 * Reads and builds JSON on top of nlohmann's ordered_json. Parsing puts the tree and its source
 * name in one shared Document; a Node is a share of that plus a plain pointer to one value in it,
 * so handing out children copies no data. The tree is not changed after parsing, which keeps those
 * pointers good. Readers check the kind first and report through Fail, which finds the place by
 * searching from the root. Json goes the other way: it owns a whole tree, and copying it or
 * putting it into another copies that tree.
 */
#include "engine/base/Json.h"

#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vx {

using Value = nlohmann::ordered_json;

struct Node::Document {
    std::string source;
    Value root;
};

namespace {

// What a default Node points to, so that the kind checks need no test for a null pointer.
const Value NULL_VALUE;

// The way from `from` down to `target`, such as ".children[2].name". Found only when something is wrong, so that a
// Node need not carry its place around.
std::optional<std::string> PlaceOf(const Value& from, const Value* target) {
    // Compares addresses, not contents, as equal values may stand in several places.
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& member : from.items()) {
        if (const auto rest = PlaceOf(member.value(), target)) {
            return (from.is_array() ? "[" + member.key() + "]" : "." + member.key()) + *rest;
        }
    }
    return std::nullopt;
}

} // namespace

Node::Node() : m_value(&NULL_VALUE) {}

Node::Node(std::shared_ptr<const Document> document, const Value& value)
    : m_document(std::move(document)), m_value(&value) {}

Node Node::Parse(std::string_view text, std::string source) {
    const auto document = std::make_shared<Document>();
    try {
        document->root = Value::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Value::exception& error) {
        const std::string_view message = error.what();
        throw DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
    }
    // Moved only now, since the message above still needs the name.
    document->source = std::move(source);
    return {document, document->root};
}

bool Node::IsNull() const { return m_value->is_null(); }
bool Node::IsBool() const { return m_value->is_boolean(); }
bool Node::IsNumber() const { return m_value->is_number(); }
bool Node::IsText() const { return m_value->is_string(); }
bool Node::IsList() const { return m_value->is_array(); }
bool Node::IsObject() const { return m_value->is_object(); }

bool Node::Bool() const {
    if (!IsBool()) Fail("expected true or false");
    return m_value->get<bool>();
}

std::int64_t Node::Integer() const {
    // 5000.0 is the number 5000 to whoever wrote it. The range check keeps the conversion defined.
    if (m_value->is_number_float()) {
        const double number = m_value->get<double>();
        // NaN fails the first test, as it equals nothing; infinity passes that and fails the
        // second. 2^63 itself is one too many for int64, hence the strict comparison.
        if (number != std::trunc(number) || !(std::abs(number) < 0x1p63)) Fail("expected a whole number");
        return static_cast<std::int64_t>(number);
    }
    if (!m_value->is_number_integer()) Fail("expected a whole number");
    // The parser stores whole numbers without a minus sign as unsigned, so 9223372036854775808
    // gets this far and would turn negative in the conversion.
    if (m_value->is_number_unsigned() && !std::in_range<std::int64_t>(m_value->get<std::uint64_t>())) {
        Fail("the number is out of range");
    }
    return m_value->get<std::int64_t>();
}

double Node::Number() const {
    if (!IsNumber()) Fail("expected a number");
    return m_value->get<double>();
}

// The reference points into the document and lasts only while some Node still shares it.
const std::string& Node::Text() const {
    if (!IsText()) Fail("expected a text");
    return m_value->get_ref<const std::string&>();
}

std::vector<Node> Node::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<Node> items;
    for (const Value& item : *m_value) items.push_back({m_document, item});
    return items;
}

std::vector<Node> Node::Items(std::size_t expectedCount) const {
    // The kind is checked before the size, because a lone number also has size 1.
    if (!IsList() || m_value->size() != expectedCount) Fail(fmt::format("expected a list of {}", expectedCount));
    return Items();
}

std::vector<std::pair<std::string_view, Node>> Node::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, Node>> members;
    // Bound by reference: the keys and Nodes handed out point into the document, and would dangle
    // if they pointed into a copied pair.
    for (const auto& [key, value] : m_value->get_ref<const Value::object_t&>()) {
        members.emplace_back(key, Node(m_document, value));
    }
    return members;
}

// A member that is present but null is found, as a Node whose IsNull is true; nullopt means that
// the key is absent.
std::optional<Node> Node::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = m_value->find(key);
    return member == m_value->end() ? std::nullopt : std::optional(Node(m_document, *member));
}

Node Node::operator[](std::string_view key) const {
    const std::optional<Node> member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

// Gives, for example, "menu.json: children[2].name: expected a text"; at the root the place is
// empty and its colon goes too.
void Node::Fail(std::string_view message) const {
    if (!m_document) throw DataError(std::string(message));
    std::string place = PlaceOf(m_document->root, m_value).value_or("");
    if (place.starts_with('.')) place.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}", m_document->source, place, place.empty() ? "" : ": ", message));
}

Json::Json() : m_value(std::make_unique<Value>()) {}
Json::Json(bool value) : m_value(std::make_unique<Value>(value)) {}
Json::Json(std::int64_t value) : m_value(std::make_unique<Value>(value)) {}
// Going through its shortest text keeps 0.1f from being written as 0.10000000149011612.
Json::Json(float value) : Json(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}
Json::Json(double value) : m_value(std::make_unique<Value>(value)) {}
Json::Json(std::string_view text) : m_value(std::make_unique<Value>(text)) {}
Json::Json(const Json& other) : m_value(std::make_unique<Value>(*other.m_value)) {}
Json::~Json() = default;

// The parameter is already a copy, so assigning a Json to itself works, and the old tree dies with
// `other`.
Json& Json::operator=(Json other) {
    std::swap(m_value, other.m_value);
    return *this;
}

Json Json::Object() {
    Json json;
    *json.m_value = Value::object();
    return json;
}

Json Json::List() {
    Json json;
    *json.m_value = Value::array();
    return json;
}

// Setting a key again replaces its value but keeps its first position. A null value becomes an
// object here.
Json& Json::Set(std::string_view key, const Json& value) {
    (*m_value)[std::string(key)] = *value.m_value;
    return *this;
}

Json& Json::Add(const Json& item) {
    m_value->push_back(*item.m_value);
    return *this;
}

std::string Json::Dump(bool pretty) const {
    // An indent of -1 means one line. Invalid UTF-8 is written as the replacement character, where
    // the library's default would throw.
    return m_value->dump(pretty ? 4 : -1, ' ', /*ensure_ascii=*/false, Value::error_handler_t::replace);
}

} // namespace vx
