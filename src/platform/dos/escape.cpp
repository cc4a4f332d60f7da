#include "platform/dos/escape.h"

#include <cstdio>

namespace {

void hex_byte(std::string& out, unsigned char byte) {
    char code[8];
    // "\xHH" is four characters plus the terminator, so it fits in code[8].
    std::snprintf(code, sizeof code, "\\x%02X", byte);
    out += code;
}

// Length of the valid UTF-8 sequence at the start of `rest` and its code
// point, or 0 when the bytes there are no valid sequence (overlong forms,
// surrogates and code points past U+10FFFF included).
std::size_t utf8_sequence(std::string_view rest, char32_t& code) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    std::size_t length;
    char32_t least;
    // 0xC0 and 0xC1 are left out because they can only start overlong forms; `least` rejects
    // longer overlong ones, e.g. E0 80 80 decodes to 0, below 0x800.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the input counts as invalid.
    if (rest.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(rest[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string EscapeForConsole(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (byte == '\\') out += '\\';
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        if (byte < 0x80) {
            switch (byte) {
                case '\n': out += "\\n"; break;
                case '\t': out += "\\t"; break;
                case '\r': out += "\\r"; break;
                default: hex_byte(out, byte); break;
            }
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8_sequence(bytes.substr(i), code);
        if (length == 0) {
            // Only the lead byte is escaped; each following byte is examined afresh, so stray
            // continuation bytes each become \xHH.
            hex_byte(out, byte);
            ++i;
        } else if (code < 0xA0) {  // C1 controls: some terminals obey them
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(code));
            out += escaped;
            i += length;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}
