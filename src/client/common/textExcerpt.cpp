/*
 * Walks the input one character at a time, copying or escaping each until the input or the byte
 * budget ends.
 */
#include "client/common/textExcerpt.h"

namespace game {

namespace {
// Length of the valid UTF-8 character at the start of s (2 to 4), or 0.
std::size_t utf8Length(std::string_view s) {
    // The caller passes at least one byte. The cast keeps bytes from 0x80 up from comparing as
    // negative where char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t n = 0;
    unsigned min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    // Keeps the lead byte's payload bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    unsigned code = lead & (0xFF >> (n + 1));
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and codes past
    // Unicode's end.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

std::string textExcerpt(std::string_view bytes, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t n = c < 0x80 ? 1 : utf8Length(bytes.substr(i));
        // The budget counts input bytes, so escapes can make the output longer. An invalid byte
        // counts as one.
        if (i + (n ? n : 1) > maxBytes) break;
        if (n > 1) {
            out.append(bytes.substr(i, n));
        } else if (c == '\\') {
            out += "\\\\";
        } else if (n == 1 && c >= 0x20 && c != 0x7F) {
            // Testing n keeps invalid bytes, where n is 0, out of this branch.
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
        i += n ? n : 1;
    }
    if (i < bytes.size()) out += "... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

}  // namespace game
