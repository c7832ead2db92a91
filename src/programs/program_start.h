// Starting user program n from the Tools menu.
//
// 1. No target stored for n: message 1046 "You have not specified a
//    program.".
// 2. A web page is handed to the desktop's opener.
// 3. Anything else is cut into words like a shell command line (never run
//    through a shell) and started. When that fails, a name of at least 9
//    characters ending in ".com" is taken for a web address; otherwise the
//    whole target is taken for a document and handed to the desktop's opener,
//    which starts the program that goes with its type. No opener: a warning
//    beep. A document that does not exist, or an opener that cannot be
//    started: "Cannot Program file".
#ifndef TARVOK_PROGRAMS_PROGRAM_START_H_
#define TARVOK_PROGRAMS_PROGRAM_START_H_

#include <string>
#include <vector>

#include "common/host.h"
#include "programs/user_programs.h"

namespace tarvok {

inline constexpr int kStrNoUserProgram = 1046;
inline constexpr char kCannotProgramFile[] = "Cannot Program file";
// The desktop's opener of documents and web pages.
inline constexpr char kDesktopOpener[] = "xdg-open";

// How programs are started and documents found.
class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // Starts argv[0] with the arguments after it, without a shell; false when
  // it cannot be started.
  [[nodiscard]] virtual bool Start(const std::vector<std::string>& argv) = 0;
  // Whether the program `name` can be found (on PATH, or as a path).
  [[nodiscard]] virtual bool Found(const std::string& name) = 0;
  // Whether a document exists at `path`.
  [[nodiscard]] virtual bool DocumentExists(const std::string& path) = 0;
};

// The launcher of the running system.
class SystemLauncher : public ProgramLauncher {
 public:
  bool Start(const std::vector<std::string>& argv) override;
  bool Found(const std::string& name) override;
  bool DocumentExists(const std::string& path) override;
};

// Starts item `number` of `programs`: 1 when it runs, -1 when not (the user
// has been told).
[[nodiscard]] int StartUserProgram(const UserPrograms& programs, int number,
                                   ProgramLauncher& launcher, Host& host);

// Starts `target` as item n would be started (steps 2 and 3 above).
[[nodiscard]] int StartProgramTarget(const std::string& target, bool www,
                                     ProgramLauncher& launcher, Host& host);

}  // namespace tarvok

#endif  // TARVOK_PROGRAMS_PROGRAM_START_H_
