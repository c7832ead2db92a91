/*
 * Turns the run's options into a logged-in user and a workspace for the verbs. LogIn either checks
 * the user named by --user directly against the registry, that user's directory and the start
 * check, or, without --user, leaves the choice to LoginFlow as a normal start would. FixToday then
 * settles the run's today from the sample user's fixed day or --today. StartSession runs these
 * steps in that order, builds the Workspace on that today and adds the modules. OpenSession also
 * opens it. Each step prints its own refusal, so callers only pass on 1.
 */
#include "session.h"

#include "common/string_ids.h"
#include "platform/file.h"
#include "shell/module_list.h"
#include "users/login_flow.h"
#include "users/sample_user.h"
#include "users/user_actions.h"
#include "users/user_registry.h"

namespace tarvok::cli {

std::optional<CurrentUser> LogIn(Context& context) {
  FileSystem& fs = *context.fs;
  Host& host = *context.host;
  // A missing --password counts as an empty password, so a user without one can start without
  // naming it.
  std::string typed = context.password.value_or("");
  if (context.user) {
    // The registry is read from the program directory that PrepareRegistry returns, not from the
    // root as given.
    std::string program_directory = PrepareRegistry(context.root, fs, host);
    UserRegistry registry(program_directory, fs);
    if (!registry.ReadUsers()) {
      // Busy past the wait, or damaged: not the same as a user who is not there.
      host.Inform(kStrRegistryUnreadable);
      return std::nullopt;
    }
    // From here on the name the registry returns is used, not the text of --user.
    std::optional<std::string> name = registry.FindUser(*context.user);
    if (!name) {
      Fail("No user named \"" + *context.user + "\" is registered.");
      return std::nullopt;
    }
    CurrentUser user = MakeCurrentUser(program_directory, *name);
    // A registered user whose directory is gone is refused here, before any data is touched.
    if (!fs.IsDirectory(user.directory)) {
      Fail("The directory of \"" + *name + "\" is missing.");
      return std::nullopt;
    }
    // The callback hands the same typed password to each question the start check asks. A refusal,
    // such as data in use or a wrong password, is printed by the host, so only done is checked.
    DialogOutcome start = CheckUserStart(fs, host, user.directory,
                                         [&typed] { return std::optional<std::string>(typed); });
    if (!start.done) return std::nullopt;
    return user;
  }
  // Without --user the run starts the user a normal start would pick, if that user can start
  // without the users dialog.
  LoginFlow flow(context.root, fs, host);
  switch (flow.Begin()) {
    case LoginFlow::Decision::kStartAtOnce:
      return flow.user();
    case LoginFlow::Decision::kAskPassword:
      if (flow.SubmitPassword(typed)) return flow.user();
      return std::nullopt;
    // The CLI cannot show the users dialog, so this case falls through to the refusal below.
    case LoginFlow::Decision::kShowUsersDialog:
      break;
  }
  Fail("No default user can start: name the user with --user.");
  return std::nullopt;
}

bool FixToday(const Context& context, const CurrentUser& user, Today& today) {
  // The sample user works on its own fixed day; --today overrides it.
  (void)FixTodayForSampleUser(user.name, today);
  if (!context.today) return true;
  // Any result but 1 counts as a date that does not exist, and the run stops.
  if (today.SetFixed(*context.today) != 1) {
    Fail("--today names a date that does not exist.");
    return false;
  }
  return true;
}

// The order matters: the workspace is built with session->today, so today must be fixed before it
// is made.
int StartSession(Context& context, Session* session) {
  session->user = LogIn(context);
  if (!session->user) return 1;
  if (!FixToday(context, *session->user, session->today)) return 1;
  session->workspace =
      std::make_unique<Workspace>(*session->user, *context.fs, *context.host, session->today);
  // Modules are added before any Open, so Find<...> on the workspace can return them afterwards.
  AddModules(*session->workspace);
  return 0;
}

int OpenSession(Context& context, Session* session) {
  if (int e = StartSession(context, session)) return e;
  session->workspace->Open();
  return 0;
}

}  // namespace tarvok::cli
