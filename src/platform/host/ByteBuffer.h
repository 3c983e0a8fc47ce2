#pragma once
// The message buffer: typed big-endian writers and readers for one message body.
//
// Reads never run past the end: a read that does not fit, or a negative list count, marks the
// buffer failed, returns zero / empty and leaves the position where it was. A decoder reads all
// its fields and then checks failed() once.
// A write that cannot be encoded (a text over 65,535 bytes) writes an empty text in its place so
// the message keeps its shape, logs, and marks the buffer failed so it is never sent.

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
    explicit ByteBuffer(std::span<const std::uint8_t> bytes) : data_(bytes.begin(), bytes.end()) {}

    // An empty buffer for one request.
    static std::shared_ptr<ByteBuffer> New() { return std::make_shared<ByteBuffer>(); }

    void WriteByte(std::int8_t v) { data_.push_back(static_cast<std::uint8_t>(v)); }
    void WriteBoolean(bool v) { data_.push_back(v ? 1 : 0); }
    void WriteShort(std::int16_t v) { putBE(static_cast<std::uint16_t>(v), 2); }
    void WriteInt(std::int32_t v) { putBE(static_cast<std::uint32_t>(v), 4); }
    void WriteLong(std::int64_t v) { putBE(static_cast<std::uint64_t>(v), 8); }
    void WriteFloat(float v);
    void WriteUTF(std::string_view text);

    // Inline: a decoder makes dozens of these reads a message.
    std::int8_t ReadByte() { return take(1) ? static_cast<std::int8_t>(data_[pos_++]) : 0; }
    bool ReadBoolean() { return take(1) ? data_[pos_++] != 0 : false; }
    std::int16_t ReadShort() { return take(2) ? static_cast<std::int16_t>(getBE<2>()) : 0; }
    std::int32_t ReadInt() { return take(4) ? static_cast<std::int32_t>(getBE<4>()) : 0; }
    std::int64_t ReadLong() { return take(8) ? static_cast<std::int64_t>(getBE<8>()) : 0; }
    float ReadFloat();
    std::string ReadUTF();
    // The next n bytes in place, or nullptr (the buffer failed, the position kept) when fewer are
    // left: a list of numbers is checked once and then read without a check an element.
    const std::uint8_t* ReadRaw(std::size_t n) {
        if (!take(n)) return nullptr;
        const std::uint8_t* p = data_.data() + pos_;
        pos_ += n;
        return p;
    }
    // A list count: ReadShort, where a negative count fails the buffer and gives 0.
    int ReadCount() {
        const std::size_t start = pos_;
        const std::int16_t n = ReadShort();
        if (n < 0) {
            pos_ = start;
            failed_ = true;
            return 0;
        }
        return n;
    }

    bool failed() const { return failed_; }
    void markFailed() { failed_ = true; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    std::size_t size() const { return data_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return data_; }
    void clear() { data_.clear(); pos_ = 0; failed_ = false; }

private:
    void putBE(std::uint64_t v, int width);
    // True when n bytes are there; else fails the buffer.
    bool take(std::size_t n) {
        if (failed_ || remaining() < n) {
            failed_ = true;
            return false;
        }
        return true;
    }
    // One load and, on a little-endian machine, one byte swap.
    template <int Width>
    std::uint64_t getBE() {
        using U = std::conditional_t<Width == 8, std::uint64_t,
                                     std::conditional_t<Width == 4, std::uint32_t, std::uint16_t>>;
        static_assert(sizeof(U) == Width);
        U v;
        std::memcpy(&v, data_.data() + pos_, Width);
        pos_ += Width;
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (Width == 8)
                v = __builtin_bswap64(v);
            else if constexpr (Width == 4)
                v = __builtin_bswap32(v);
            else
                v = __builtin_bswap16(v);
        }
        return v;
    }
    std::uint64_t getBE(int width) {
        const std::uint8_t* p = data_.data() + pos_;
        pos_ += static_cast<std::size_t>(width);
        std::uint64_t v = 0;
        for (int i = 0; i < width; ++i) v = (v << 8) | p[i];
        return v;
    }

    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Replaces every invalid UTF-8 sequence with U+FFFD.
std::string sanitizeUtf8(std::string_view bytes);

}  // namespace host
