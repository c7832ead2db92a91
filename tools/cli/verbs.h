// The table of tarvok-cli verbs. Each verb group lives in a file of its own
// and registers its verbs here.
#ifndef TARVOK_TOOLS_CLI_VERBS_H_
#define TARVOK_TOOLS_CLI_VERBS_H_

#include <string>
#include <vector>

#include "cli.h"

namespace tarvok::cli {

struct Verb {
  const char* name;
  const char* usage;  // one line of the usage text
  int (*run)(Context& context);
};

// Verb groups, each defined in its own file.
std::vector<Verb> UserVerbs();
std::vector<Verb> WorkspaceVerbs();
std::vector<Verb> CalendarVerbs();
std::vector<Verb> AnniversaryVerbs();
std::vector<Verb> NotesVerbs();
std::vector<Verb> TodoVerbs();
std::vector<Verb> PlannerVerbs();
std::vector<Verb> AddressVerbs();
std::vector<Verb> ToolsVerbs();
std::vector<Verb> LinksVerbs();
std::vector<Verb> MessagesVerbs();
std::vector<Verb> ReminderVerbs();

}  // namespace tarvok::cli

#endif  // TARVOK_TOOLS_CLI_VERBS_H_
