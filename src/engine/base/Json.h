#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Data that is not what it should be. The message starts with the file and the place in it.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value in a parsed JSON document, which it keeps alive. Asking for the wrong kind throws a DataError.
class Node {
public:
    // Comments are allowed. `source` names the text in messages.
    static Node Parse(std::string_view text, std::string source);
    Node(); // null

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer() const;
    double Number() const;
    const std::string& Text() const;
    std::vector<Node> Items() const;
    std::vector<Node> Items(std::size_t expectedCount) const;
    std::vector<std::pair<std::string_view, Node>> Members() const;
    std::optional<Node> Find(std::string_view key) const;
    Node operator[](std::string_view key) const;
    // The value as compact JSON text, without its comments: alike for values that read alike.
    std::string Dump() const;

    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Document;
    Node(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

    std::shared_ptr<const Document> m_document;
    const nlohmann::ordered_json* m_value;
};

// A JSON value being built; members keep the order in which they are set.
//
//     Json::Object().Set("ok", true).Set("texts", Json::List().Add("PLAY")).Dump()
class Json {
public:
    Json(); // null
    Json(bool value);
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value);
    Json(float value); // in its shortest form
    Json(double value);
    Json(std::string_view text);
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const Json& other);
    Json& operator=(Json other);
    ~Json();

    static Json Object();
    static Json List();
    Json& Set(std::string_view key, const Json& value);
    Json& Add(const Json& item);

    std::string Dump(bool pretty = false) const;

private:
    std::unique_ptr<nlohmann::ordered_json> m_value;
};

} // namespace vx
