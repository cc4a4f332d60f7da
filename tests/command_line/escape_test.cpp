// Outside text quoted in a console line: printable UTF-8 stays as it is,
// everything that could break the line or steer the terminal is escaped.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/escape.h"

namespace {

// One escaping case: a name for the trace, the input bytes and the exact escaped text expected.
struct Case {
    const char* name;
    std::string in;
    std::string out;
};

TEST(EscapeForConsole, EachKindOfByteFromTheTable) {
    const Case cases[] = {
        {"plain", "scene3.txt", "scene3.txt"},
        {"empty", "", ""},
        {"new line", "x\nmag: all fine", "x\\nmag: all fine"},
        {"tab and return", "a\tb\rc", "a\\tb\\rc"},
        {"escape sequence", "\x1b[2J", "\\x1B[2J"},
        {"bell and NUL", std::string("a\a\0b", 4), "a\\x07\\x00b"},
        {"delete", "a\x7f", "a\\x7F"},
        {"backslash", "C:\\mag", "C:\\\\mag"},
        {"UTF-8 kept", "Käse – ok ✓ 😀", "Käse – ok ✓ 😀"},
        {"C1 control as UTF-8", "a\xc2\x9b" "31m", "a\\u009B31m"},
        {"NEL", "a\xc2\x85", "a\\u0085"},
        {"lone continuation byte", "a\x80z", "a\\x80z"},
        {"bare C1 byte", "\x9b" "31m", "\\x9B31m"},
        {"truncated sequence", "\xe2\x82", "\\xE2\\x82"},
        {"overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
        {"overlong three bytes", "\xe0\x80\xaf", "\\xE0\\x80\\xAF"},
        {"surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"latin-1 byte", "caf\xe9", "caf\\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapeForConsole(c.in), c.out);
        // Beyond the exact match, no raw newline may survive, so a quoted name can never start a
        // console line of its own.
        EXPECT_EQ(EscapeForConsole(c.in).find('\n'), std::string::npos);
    }
}

}  // namespace
