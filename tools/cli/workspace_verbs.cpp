// Verbs over a user's Workspace: open it for today and close it cleanly, or
// verify every store it holds.
#include <cstdio>
#include <memory>

#include "calendar/appointment_check.h"
#include "platform/file.h"
#include "session.h"
#include "daystore/chain_check.h"
#include "daystore/day_directory.h"
#include "daystore/id_pool.h"
#include "keyed/keyed_file_check.h"
#include "keyed/keyed_file_set.h"
#include "users/current_user.h"
#include "users/file_table.h"
#include "users/option_file.h"
#include "users/workspace.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

int Open(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  Session session;
  if (OpenSession(context, &session)) return 1;
  session.workspace->Close();
  session.workspace->RecordLastMoment();
  return 0;
}

// A day store too short for its directory cannot be opened at all; it is
// reported without being opened.
bool DayStoreTooShort(FileSystem& fs, const CurrentUser& user) {
  FileTable files;
  files.BuildWorkspacePaths(user.directory);
  const std::string& day_store = files[WorkspaceFile::kOrganizFl];
  if (!fs.Exists(day_store)) return false;
  DayDirectory probe;
  if (probe.TryOpen(fs, day_store, Access::kRead) != DayDirectory::Status::kDamaged) return false;
  std::printf("organiz.fl: %lld bytes, shorter than its day directory of %lld bytes\n",
              static_cast<long long>(fs.FileSize(day_store)),
              static_cast<long long>(kDirectorySize));
  return true;
}

int Check(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  FileSystem& fs = LocalFileSystem();
  std::optional<CurrentUser> user = LogIn(context);
  if (!user) return 1;
  if (DayStoreTooShort(fs, *user)) return 1;

  std::vector<std::string> problems;
  auto add = [&problems](std::vector<std::string> lines) {
    for (std::string& line : lines) problems.push_back(std::move(line));
  };
  // The keyed files are checked closed, through their own files, before the
  // opening would rebuild an index it cannot use.
  for (const KeyedFileSet* set : {&LinkKeyedFileSet(), &AddressKeyedFileSet()}) {
    add(CheckKeyedFile(fs, user->directory, *set));
  }

  Session session;
  if (OpenSession(context, &session)) return 1;
  Workspace& workspace = *session.workspace;
  add(CheckDayStore(workspace.day_directory()));
  add(CheckIdPool(fs, workspace.Path(WorkspaceFile::kUniqueFl)));
  add(CheckAppointments(workspace.day_directory(), fs, workspace.Path(WorkspaceFile::kUniqueFl)));
  for (const auto& [file, kind] : kWorkspaceOptionFiles) {
    add(CheckOptionFile(fs, workspace.Path(file), *kind));
  }
  workspace.Close();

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
    if (RebuildKeyedFileIndexes(LocalFileSystem(), user->directory, *set, context.host) != 0) {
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
