// The user's programs: the items of the Tools menu, kept in a section of the
// user's settings file (user.mli), which the Workspace opens; the module
// holds no store of its own and checks its section.
#ifndef TARVOK_PROGRAMS_PROGRAMS_MODULE_H_
#define TARVOK_PROGRAMS_PROGRAMS_MODULE_H_

#include <string>
#include <vector>

#include "programs/user_programs.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class ProgramsModule final : public WorkspaceModule {
 public:
  explicit ProgramsModule(Workspace& workspace)
      : workspace_(workspace), programs_(workspace.settings().file()) {}

  const char* name() const override { return "programs"; }
  void CheckOpen(std::vector<std::string>* problems) override;

  const UserPrograms& programs() const { return programs_; }

 private:
  Workspace& workspace_;
  UserPrograms programs_;
};

// What is wrong with the user programs' section of `file`, one line each:
// a program without a name (the menu never shows it), a Web Page flag other
// than 0 and 1, a name or program longer than the menu takes.
[[nodiscard]] std::vector<std::string> CheckUserPrograms(const ProfileFile& file);

}  // namespace tarvok

#endif  // TARVOK_PROGRAMS_PROGRAMS_MODULE_H_
