// Outside text (command-line values, file and picture names, environment
// paths) made safe to quote in a console line.
#pragma once

#include <string>
#include <string_view>

// The bytes as they are where they are printable UTF-8; control bytes
// (C0, DEL and the C1 range), bytes that are not valid UTF-8 and the
// backslash itself are written as C-style escapes (\n, \t, \r, \\, \xHH,
// \u0085), so that a quoted value can neither break its line nor reach the
// terminal as an escape sequence, and every value stays told apart.
std::string EscapeForConsole(std::string_view bytes);
