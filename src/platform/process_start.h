// Starting another program without a shell.
#ifndef TARVOK_PLATFORM_PROCESS_START_H_
#define TARVOK_PLATFORM_PROCESS_START_H_

#include <string>
#include <vector>

namespace tarvok {

// Starts argv[0] (looked up on PATH when it holds no slash) with the
// arguments argv[1..], in a session of its own, so that it outlives this
// process and is never left behind as a zombie. True once the program is
// running; false when it cannot be found or executed (argv empty included).
[[nodiscard]] bool StartDetachedProcess(const std::vector<std::string>& argv);

// Whether the program `name` can be executed: a name with a slash as the
// path it is, any other name in one of the folders of PATH.
[[nodiscard]] bool ProgramCanBeFound(const std::string& name);

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_PROCESS_START_H_
