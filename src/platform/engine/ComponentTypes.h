#pragma once
// The component types a prefab may name, each with its JSON reader. The context holds one table
// (engine::componentTypes) with every built-in type; the host layer registers its own readers
// (its UIList and UITabs replace the engine's) before any prefab is read.

#include "platform/engine/Context.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// One JSON value as the prefab reader keeps it: built straight from the parser's events, with
// no general JSON document in between (that document's allocations were most of a prefab load).
// An object keeps its members in the order read, a repeated key once per occurrence (find()
// gives the last, as a JSON document would keep it).
struct JsonValue {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, Text, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double floating = 0.0;
    std::string text;
    std::vector<JsonValue> items;   // an array's elements; an object's member values
    std::vector<std::string> keys;  // an object's member keys, one an item

    bool isObject() const { return kind == Kind::Object; }
    bool isArray() const { return kind == Kind::Array; }
    bool isText() const { return kind == Kind::Text; }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
    bool isInteger() const { return kind == Kind::Integer || kind == Kind::Unsigned; }
    // An object's member under key (the last one read), else nullptr.
    const JsonValue* find(std::string_view key) const;
    // A number as a double and as a float, each converted from the type it was read as.
    double toDouble() const;
    float toFloat() const;
};

// Reads optional typed fields from one JSON object. A present field of the wrong type sets the
// error (naming the field) and leaves out unchanged; an absent field leaves out unchanged.
// unknownFields() lists the object's keys that were never asked for ("type" excepted).
class FieldReader {
public:
    explicit FieldReader(const JsonValue& object);

    void text(const char* key, std::string& out);
    void number(const char* key, float& out);
    void number(const char* key, double& out);
    void integer(const char* key, int& out);
    void flag(const char* key, bool& out);
    void color(const char* key, Color& out);  // [r, g, b] or [r, g, b, a], each 0..1
    void vec2(const char* key, Vec2& out);    // [x, y]
    void vec3(const char* key, Vec3& out);    // [x, y] or [x, y, z]
    void texts(const char* key, std::vector<std::string>& out);
    // Marks a key as known without reading it.
    void skip(const char* key);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::vector<std::string> unknownFields() const;

private:
    void fail(const char* key, const char* expected);
    const JsonValue* field(const char* key);
    const JsonValue& object_;
    std::set<std::string, std::less<>> asked_;
    std::string error_;
};

class ComponentTypes {
public:
    // Makes the component from a {"type": ..., fields...} object; nullptr with reader.error() set
    // on a bad field.
    using Reader = std::function<std::unique_ptr<Component>(FieldReader& reader)>;

    ComponentTypes();  // the built-in types

    // Adds or replaces the reader of a type in this table.
    void register_(std::string type, Reader reader);
    // Adds or replaces a reader in every table made from now on (each context makes its own), for
    // layers that register their component types from a static initialiser, the way message
    // decoders do: `static const bool kReg = (ComponentTypes::registerDefault("UIList", ...), true);`.
    // Call it only during static initialisation, before any context reads a prefab.
    static void registerDefault(std::string type, Reader reader);
    // nullptr for an unknown type.
    const Reader* find(std::string_view type) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Reader, std::less<>> readers_;
};

inline constexpr Singleton<ComponentTypes> componentTypes{};

}  // namespace engine
