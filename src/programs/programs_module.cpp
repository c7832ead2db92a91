/*
 * Reads the settings file once and looks up the name, target and web-flag keys of every number
 * from 1 to 49. Faults come out in number order, one line each, so one item can give several
 * lines. CheckOpen appends them to the caller's list, and an unreadable file gives that single
 * line alone.
 */
#include "programs/programs_module.h"

#include "common/format.h"

namespace tarvok {

void ProgramsModule::CheckOpen(std::vector<std::string>* problems) {
  for (std::string& line : CheckUserPrograms(workspace_.settings().file()))
    problems->push_back(std::move(line));
}

std::vector<std::string> CheckUserPrograms(const ProfileFile& file) {
  std::vector<std::string> problems;
  const std::optional<ProfileText> text = file.Read();
  if (!text) return {"user.mli: cannot be read"};
  for (int number = kFirstUserProgram; number <= kLastUserProgram; ++number) {
    const std::string n = std::to_string(number);
    const std::optional<std::string> name = text->Get(kUserProgramSection, n + "_name");
    const std::optional<std::string> target = text->Get(kUserProgramSection, n);
    const std::optional<std::string> www = text->Get(kUserProgramSection, n + "_www");
    // A number with none of its keys is free and says nothing. A target or flag without a name is
    // reported once, and its other checks are skipped.
    if (!name) {
      if (target || www) problems.push_back(Format("user.mli: user program %d has no name", number));
      continue;
    }
    if (name->size() > kUserProgramNameLimit)
      problems.push_back(Format("user.mli: the name of user program %d is longer than %zu bytes",
                                number, kUserProgramNameLimit));
    // A missing target is no fault; only a stored one can be too long.
    if (target && target->size() > kUserProgramTargetLimit)
      problems.push_back(Format("user.mli: the program of user program %d is longer than %zu bytes",
                                number, kUserProgramTargetLimit));
    // Only the exact text "0" or "1" passes; anything else, such as "yes", is quoted in the
    // message.
    if (www && *www != "0" && *www != "1")
      problems.push_back(
          Format("user.mli: user program %d has the Web Page flag \"%s\", not 0 or 1", number,
                 www->c_str()));
  }
  return problems;
}

}  // namespace tarvok
