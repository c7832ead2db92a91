// Verbs over a user's Workspace: open it for today and close it cleanly, or
// verify every store it holds.
#include <cstdio>
#include <memory>

#include "address/address_layout.h"
#include "keyed/keyed_file_check.h"
#include "keyed/keyed_file_set.h"
#include "links/links_layout.h"
#include "platform/file.h"
#include "session.h"
#include "shell/workspace_check.h"
#include "users/workspace.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

int Open(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  Session session;
  if (OpenSession(context, &session)) return 1;
  session.workspace->Close();
  return session.workspace->RecordLastMoment() ? 0 : 1;
}

int Check(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  Session session;
  if (int e = StartSession(context, &session)) return e;
  const std::vector<std::string> problems = CheckWorkspace(*session.workspace);
  for (const std::string& line : problems) std::printf("%s\n", line.c_str());
  return problems.empty() ? 0 : 1;
}

// Builds every index file of the user's keyed stores anew from their data
// files, while nothing else has them open.
int RebuildIndexes(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  std::optional<CurrentUser> user = LogIn(context);
  if (!user) return 1;
  int result = 0;
  for (const KeyedFileSet* set : {&LinkKeyedFileSet(), &AddressKeyedFileSet()}) {
    if (RebuildKeyedFileIndexes(*context.fs, user->directory, *set, context.host) != 0) {
      std::fprintf(stderr, "The indexes of %s could not be rebuilt.\n",
                   set->data_file_name.c_str());
      result = 1;
    }
  }
  return result;
}

}  // namespace

std::vector<Verb> WorkspaceVerbs() {
  return {
      {"open", "open                          log --user in, open the data for today, close it",
       Open},
      {"check",
       "check                         verify every store of --user's data (one line "
       "per problem)",
       Check},
      {"rebuild-indexes",
       "rebuild-indexes               rebuild every index file of --user's keyed stores",
       RebuildIndexes},
  };
}

}  // namespace tarvok::cli
