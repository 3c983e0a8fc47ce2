/*
 * Encodes and decodes the multi-byte fields of a message body and repairs text that is not valid
 * UTF-8. Writers append to the end of data_ while readers move pos_ through it. Both sides share
 * failed_, so after one failed read the later reads give zero or empty as well. Text is a two-byte
 * length followed by its bytes, and is repaired on reading, not on writing.
 */
#include "platform/host/ByteBuffer.h"

#include "platform/engine/Log.h"

#include <bit>
#include <cstring>

namespace host {

// Highest byte first: the value 0x0102 with width 2 appends 01, then 02.
void ByteBuffer::putBE(std::uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) data_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteBuffer::WriteFloat(float v) { putBE(std::bit_cast<std::uint32_t>(v), 4); }

void ByteBuffer::WriteUTF(std::string_view text) {
    if (text.size() > 0xFFFF) {
        engine::logError("ByteBuffer: text of " + std::to_string(text.size()) +
                         " bytes is longer than a message text can be; an empty text was written");
        failed_ = true;
        putBE(0, 2);
        return;
    }
    putBE(text.size(), 2);
    data_.insert(data_.end(), text.begin(), text.end());
}

float ByteBuffer::ReadFloat() { return take(4) ? std::bit_cast<float>(static_cast<std::uint32_t>(getBE(4))) : 0.0f; }

std::string ByteBuffer::ReadUTF() {
    if (!take(2)) return {};
    const std::size_t start = pos_;
    const std::size_t len = static_cast<std::size_t>(getBE(2));
    if (!take(len)) {
        // getBE has already moved past the two length bytes, so the position has to be put back by
        // hand.
        pos_ = start;
        return {};
    }
    std::string_view raw(reinterpret_cast<const char*>(data_.data() + pos_), len);
    pos_ += len;
    return sanitizeUtf8(raw);
}

std::string sanitizeUtf8(std::string_view s) {
    // Fast path: plain ASCII needs no work.
    std::size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    if (i == s.size()) return std::string(s);

    std::string out(s.substr(0, i));
    out.reserve(s.size() + 8);
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int len = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // The lead-byte ranges leave out C0, C1 and F5 upwards, which cannot begin a valid
            // sequence.
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            out.append(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, before the loop could read beyond
        // it.
        bool ok = i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid too.
        if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                   (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (ok) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out.append(kReplacement);
            // Skips the lead byte alone, so what follows is examined afresh: E2 41 becomes U+FFFD
            // and then "A".
            ++i;
        }
    }
    return out;
}

}  // namespace host
