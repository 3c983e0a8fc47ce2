#pragma once
// Builds a hand-made record with ByteBuffer's writers and, beside the bytes, the JSON that the
// record's toJson must give for them (every field under its wire name). Nested records and lists
// of records are writers themselves.

#include "platform/host/ByteBuffer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

class RecordWriter {
public:
    RecordWriter& i8(const char* name, std::int8_t v) {
        buf_.WriteByte(v);
        json_[name] = v;
        return *this;
    }
    RecordWriter& boolean(const char* name, bool v) {
        buf_.WriteBoolean(v);
        json_[name] = v;
        return *this;
    }
    RecordWriter& i16(const char* name, std::int16_t v) {
        buf_.WriteShort(v);
        json_[name] = v;
        return *this;
    }
    RecordWriter& i32(const char* name, std::int32_t v) {
        buf_.WriteInt(v);
        json_[name] = v;
        return *this;
    }
    RecordWriter& i64(const char* name, std::int64_t v) {
        buf_.WriteLong(v);
        json_[name] = v;
        return *this;
    }
    RecordWriter& str(const char* name, const std::string& v) {
        buf_.WriteUTF(v);
        json_[name] = v;
        return *this;
    }
    RecordWriter& shorts(const char* name, const std::vector<std::int16_t>& v) {
        buf_.WriteShort(static_cast<std::int16_t>(v.size()));
        for (auto x : v) buf_.WriteShort(x);
        json_[name] = v;
        return *this;
    }
    RecordWriter& ints(const char* name, const std::vector<std::int32_t>& v) {
        buf_.WriteShort(static_cast<std::int16_t>(v.size()));
        for (auto x : v) buf_.WriteInt(x);
        json_[name] = v;
        return *this;
    }
    RecordWriter& longs(const char* name, const std::vector<std::int64_t>& v) {
        buf_.WriteShort(static_cast<std::int16_t>(v.size()));
        for (auto x : v) buf_.WriteLong(x);
        json_[name] = v;
        return *this;
    }
    RecordWriter& records(const char* name, const std::vector<RecordWriter>& v) {
        buf_.WriteShort(static_cast<std::int16_t>(v.size()));
        nlohmann::json list = nlohmann::json::array();
        for (const auto& r : v) {
            append(r.bytes());
            list.push_back(r.json());
        }
        json_[name] = std::move(list);
        return *this;
    }
    RecordWriter& record(const char* name, const RecordWriter& r) {
        append(r.bytes());
        json_[name] = r.json();
        return *this;
    }
    // Raw bytes that are not a field of the JSON (a list the record folds away, for example).
    RecordWriter& raw(const std::vector<std::uint8_t>& bytes) {
        append(bytes);
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return buf_.bytes(); }
    const nlohmann::json& json() const { return json_; }
    nlohmann::json& json() { return json_; }
    host::ByteBuffer buffer() const { return host::ByteBuffer(buf_.bytes()); }
    // The same bytes without the last n (a record cut short).
    host::ByteBuffer truncated(std::size_t n = 1) const {
        std::vector<std::uint8_t> b = buf_.bytes();
        b.resize(b.size() > n ? b.size() - n : 0);
        return host::ByteBuffer(std::move(b));
    }

private:
    void append(const std::vector<std::uint8_t>& bytes) {
        for (auto c : bytes) buf_.WriteByte(static_cast<std::int8_t>(c));
    }

    host::ByteBuffer buf_;
    nlohmann::json json_ = nlohmann::json::object();
};

}  // namespace test
