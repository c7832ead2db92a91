// Verbs over a user's Workspace: open it for today and close it cleanly, or
// verify every store it holds.
#include <cstdio>
#include <memory>

#include "platform/clock.h"
#include "platform/file.h"
#include "shell/sample_user.h"
#include "store/chain_check.h"
#include "store/day_directory.h"
#include "store/id_pool.h"
#include "store/keyed_file_check.h"
#include "store/keyed_file_set.h"
#include "store/today.h"
#include "users/current_user.h"
#include "users/file_table.h"
#include "users/login_flow.h"
#include "users/option_file.h"
#include "users/user_actions.h"
#include "users/user_registry.h"
#include "users/workspace.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// Logs a user in: --user with the rules of Start in the users dialog (1052
// when the data is in use, 1050 for a wrong --password), else the default
// user as a start would take it. nullopt after a refusal (already printed).
std::optional<CurrentUser> LogIn(Context& context) {
  FileSystem& fs = LocalFileSystem();
  Host& host = *context.host;
  std::string typed = context.password.value_or("");
  if (context.user) {
    std::string program_directory = PrepareRegistry(context.root, fs, host);
    std::optional<std::string> name = UserRegistry(program_directory).FindUser(*context.user);
    if (!name) {
      Fail("No user named \"" + *context.user + "\" is registered.");
      return std::nullopt;
    }
    CurrentUser user = MakeCurrentUser(program_directory, *name);
    DialogOutcome start = CheckUserStart(fs, host, user.directory,
                                         [&typed] { return std::optional<std::string>(typed); });
    if (!start.done) return std::nullopt;
    return user;
  }
  LoginFlow flow(context.root, fs, host);
  switch (flow.Begin()) {
    case LoginFlow::Decision::kStartAtOnce:
      return flow.user();
    case LoginFlow::Decision::kAskPassword:
      if (flow.SubmitPassword(typed)) return flow.user();
      return std::nullopt;
    case LoginFlow::Decision::kShowUsersDialog:
      break;
  }
  Fail("No default user can start: name the user with --user.");
  return std::nullopt;
}

// The run's today: the sample user's fixed day, or --today.
bool FixToday(const Context& context, const CurrentUser& user, Today& today) {
  FixTodayForSampleUser(user.name, today);
  if (!context.today) return true;
  if (today.SetFixed(Date{context.today->year, context.today->month, context.today->day}) != 1) {
    Fail("--today names a date that does not exist.");
    return false;
  }
  return true;
}

int Open(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  std::optional<CurrentUser> user = LogIn(context);
  if (!user) return 1;
  SystemClock clock;
  Today today(clock);
  if (!FixToday(context, *user, today)) return 1;
  Workspace workspace(*user, LocalFileSystem(), *context.host, today);
  workspace.Open();
  workspace.Close();
  workspace.RecordLastMoment();
  return 0;
}

int Check(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  std::optional<CurrentUser> user = LogIn(context);
  if (!user) return 1;
  FileSystem& fs = LocalFileSystem();
  std::vector<std::string> problems;

  // A day store too short for its directory cannot be opened at all.
  FileTable files;
  files.BuildWorkspacePaths(user->directory);
  const std::string& day_store = files[WorkspaceFile::kOrganizFl];
  if (fs.Exists(day_store)) {
    DayDirectory probe;
    if (probe.TryOpen(fs, day_store, Access::kRead) == DayDirectory::Status::kDamaged) {
      std::printf("organiz.fl: %lld bytes, shorter than its day directory of %lld bytes\n",
                  static_cast<long long>(fs.FileSize(day_store)),
                  static_cast<long long>(kDirectorySize));
      return 1;
    }
  }

  SystemClock clock;
  Today today(clock);
  if (!FixToday(context, *user, today)) return 1;
  Workspace workspace(*user, fs, *context.host, today);
  workspace.Open();
  for (std::string& line : CheckDayStore(workspace.day_directory())) problems.push_back(line);
  for (std::string& line : CheckIdPool(fs, workspace.Path(WorkspaceFile::kUniqueFl)))
    problems.push_back(line);
  for (const auto& [file, kind] : kWorkspaceOptionFiles) {
    for (std::string& line : CheckOptionFile(fs, workspace.Path(file), *kind))
      problems.push_back(line);
  }
  workspace.Close();
  // The keyed files are checked closed, through their own files.
  for (const KeyedFileSet* set : {&LinkKeyedFileSet(), &AddressKeyedFileSet()}) {
    for (std::string& line : CheckKeyedFile(fs, user->directory, *set)) problems.push_back(line);
  }

  for (const std::string& line : problems) std::printf("%s\n", line.c_str());
  return problems.empty() ? 0 : 1;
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
  };
}

}  // namespace tarvok::cli
