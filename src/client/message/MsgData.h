#pragma once
// Decoded messages and wire records.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

struct MsgRecord;

// Walks a record's fields under their wire names, in wire order. The message log writes them as
// one line of text without building JSON (it runs for every message); toJson builds JSON from
// them. Elements of a list are visited with an empty name between beginList and endList.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void integer(std::string_view name, std::int64_t v) = 0;
    virtual void number(std::string_view name, double v) = 0;
    virtual void boolean(std::string_view name, bool v) = 0;
    virtual void text(std::string_view name, std::string_view v) = 0;
    virtual void beginList(std::string_view name) = 0;
    virtual void endList() = 0;
    // A nested record: its visitFields, or its toJson when it has no visitFields.
    virtual void record(std::string_view name, const MsgRecord& r) = 0;

    // One field of any supported type: numbers, texts, records, and lists of them.
    template <class T>
    void operator()(std::string_view name, const T& v);
};

// A wire record or a decoded message. toJson writes its fields under their wire names; the
// message log and the console's state dump read it.
//
// A record describes its fields either by overriding visitFields (preferred: the message log
// then writes it without JSON, and toJson comes from the same list) or by overriding toJson.
struct MsgRecord {
    virtual ~MsgRecord() = default;
    // The default builds the object from visitFields.
    virtual void toJson(nlohmann::json& out) const;
    // Visits every field and returns true; false (the default) when the record only has toJson.
    virtual bool visitFields(FieldVisitor& /*v*/) const { return false; }
};

// A decoded reply (result and, when it is 0, the fields) or push (the fields).
struct MsgData : MsgRecord {
    int result = 0;
    // The key the message arrived under (id + command type), set by the dispatcher; 0 for a
    // record built locally. Not a wire field and not logged.
    int replyKey = 0;
    // The default writes the result alone, or what visitFields gives when a subclass has it.
    void toJson(nlohmann::json& out) const override;
};

// A success or failure callback of a request. Its context object is whatever
// the callable captures.
using MsgCallback = std::function<void(const MsgData&)>;

// The reply type a callback expects; a reply of another type is a programming error, so this
// checks and gives nullptr rather than reading a wrong layout.
template <class T>
const T* msgAs(const MsgData& data) {
    return dynamic_cast<const T*>(&data);
}

// What the log and the JSON show of a secret field (a token, a password): a fixed mask, or
// nothing when the field is empty.
std::string maskedSecret(std::string_view value);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
void FieldVisitor::operator()(std::string_view name, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        boolean(name, v);
    } else if constexpr (std::is_integral_v<T>) {
        integer(name, static_cast<std::int64_t>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        number(name, static_cast<double>(v));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        text(name, std::string_view(v));
    } else if constexpr (std::is_base_of_v<MsgRecord, T>) {
        record(name, v);
    } else if constexpr (detail::IsVector<T>::value) {
        beginList(name);
        for (const auto& element : v) (*this)(std::string_view(), element);
        endList();
    } else {
        static_assert(sizeof(T) == 0, "no visitor for this field type");
    }
}

}  // namespace game
