#include "programs/program_start.h"

#include <optional>

#include "platform/file.h"
#include "platform/process_start.h"
#include "programs/command_line.h"

namespace tarvok {
namespace {

constexpr int kShortestComName = 9;

void CannotProgramFile(Host& host) { host.Inform(0, kCannotProgramFile); }

bool EndsWithCom(const std::string& target) {
  if (target.size() < static_cast<size_t>(kShortestComName)) return false;
  const std::string ending = target.substr(target.size() - 4);
  return ending == ".com" || ending == ".COM";
}

// The opener takes an address without a scheme for a file name.
std::string WebAddress(const std::string& target) {
  if (target.find("://") != std::string::npos) return target;
  return "http://" + target;
}

int OpenWebPage(const std::string& target, ProgramLauncher& launcher, Host& host) {
  if (!launcher.Found(kDesktopOpener)) {
    host.Beep();
    CannotProgramFile(host);
    return -1;
  }
  if (!launcher.Start({kDesktopOpener, WebAddress(target)})) {
    CannotProgramFile(host);
    return -1;
  }
  return 1;
}

int OpenDocument(const std::string& path, ProgramLauncher& launcher, Host& host) {
  if (!launcher.Found(kDesktopOpener)) {
    host.Beep();
    return -1;
  }
  // The opener runs on its own and tells nobody that a document is missing:
  // that much is known here.
  if (!launcher.DocumentExists(path) || !launcher.Start({kDesktopOpener, path})) {
    CannotProgramFile(host);
    return -1;
  }
  return 1;
}

}  // namespace

bool SystemLauncher::Start(const std::vector<std::string>& argv) {
  return StartDetachedProcess(argv);
}

bool SystemLauncher::Found(const std::string& name) { return ProgramCanBeFound(name); }

bool SystemLauncher::DocumentExists(const std::string& path) {
  return LocalFileSystem().Exists(path);
}

int StartProgramTarget(const std::string& target, bool www, ProgramLauncher& launcher,
                       Host& host) {
  if (www) return OpenWebPage(target, launcher, host);
  const std::optional<std::vector<std::string>> words = SplitCommandLine(target);
  if (words && !words->empty() && launcher.Start(*words)) return 1;
  if (EndsWithCom(target)) return OpenWebPage(target, launcher, host);
  // A quoted path is one word; anything else is taken as it stands.
  const bool one_word = words && words->size() == 1;
  return OpenDocument(one_word ? words->front() : target, launcher, host);
}

int StartUserProgram(const UserPrograms& programs, int number, ProgramLauncher& launcher,
                     Host& host) {
  const std::optional<UserProgram> item = programs.Find(number);
  // A new item has its name but an empty target: nothing to start either.
  if (!item || item->target.find_first_not_of(' ') == std::string::npos) {
    host.Inform(kStrNoUserProgram);
    return -1;
  }
  return StartProgramTarget(item->target, item->www, launcher, host);
}

}  // namespace tarvok
