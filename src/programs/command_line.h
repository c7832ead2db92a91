// A command line cut into words the way a POSIX shell cuts it, and nothing
// more: blanks separate words; single quotes keep everything up to the next
// single quote; double quotes keep everything up to the next double quote
// except that a backslash there escapes ", \, $ and `; a backslash elsewhere
// keeps the next character. Nothing is expanded: no variables, no ~, no
// patterns, no commands; ; | & < > are ordinary characters.
#ifndef TARVOK_PROGRAMS_COMMAND_LINE_H_
#define TARVOK_PROGRAMS_COMMAND_LINE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvok {

// The words of `line`; nullopt when a quote is not closed or the line ends
// in a lone backslash.
[[nodiscard]] std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line);

}  // namespace tarvok

#endif  // TARVOK_PROGRAMS_COMMAND_LINE_H_
