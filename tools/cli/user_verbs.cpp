// Verbs over the user registry: list, create and delete users, the default
// user, and passwords. Each applies the rules of the dialog it stands for.
#include <cstdio>

#include "common/string_ids.h"
#include "platform/file.h"
#include "users/current_user.h"
#include "users/login_flow.h"
#include "users/new_user_form.h"
#include "users/password_change_form.h"
#include "users/user_actions.h"
#include "users/user_name.h"
#include "users/user_registry.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// The registered spelling of the NAME argument; prints why not otherwise (a
// registry that cannot be read is not taken for one without the user).
std::optional<std::string> RegisteredName(const std::string& program_directory, Host& host,
                                          const std::optional<std::string>& name) {
  if (!name) {
    Fail("A user name is needed.");
    return std::nullopt;
  }
  std::optional<std::vector<RegisteredUser>> users = UserRegistry(program_directory).ReadUsers();
  if (!users) {
    host.Inform(kStrRegistryUnreadable);
    return std::nullopt;
  }
  for (const RegisteredUser& user : *users) {
    if (SameUserName(user.name, *name)) return user.name;
  }
  Fail("No user named \"" + *name + "\" is registered.");
  return std::nullopt;
}

// The password prompt of the dialogs, answered by --password (an empty text
// when it is not given, which only a stored empty password matches).
PasswordPrompt PasswordOption(const Context& context) {
  std::string typed = context.password.value_or("");
  return [typed] { return std::optional<std::string>(typed); };
}

int ListUsers(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  std::string program_directory = ProgramDirectory(context.root, *context.fs, *context.host);
  UserRegistry registry(program_directory);
  std::optional<std::vector<RegisteredUser>> users = registry.ReadUsers();
  if (!users) {
    context.host->Inform(kStrRegistryUnreadable);
    return 1;
  }
  std::optional<std::string> default_user = registry.FindDefaultUser();
  for (const RegisteredUser& user : *users) {
    std::printf("%d %s%s\n", user.number, user.name.c_str(), default_user == user.name ? " *" : "");
  }
  return 0;
}

int AddUser(Context& context) {
  std::optional<std::string> password = context.args.Take("--password");
  if (!password) password = context.password;
  std::optional<std::string> name = context.args.TakePositional();
  if (!NoLeftover(context.args)) return 1;
  if (!name) return Fail("usage: add-user NAME [--password P]");
  FileSystem& fs = *context.fs;
  std::string program_directory = PrepareRegistry(context.root, fs, *context.host);
  if (!RoomForNewUser(program_directory, *context.host)) return 1;
  NewUserForm form(program_directory, fs, *context.host);
  std::string text = password.value_or("");
  return form.Submit(*name, text, text).done ? 0 : 1;
}

int RemoveUser(Context& context) {
  std::optional<std::string> name = context.args.TakePositional();
  if (!NoLeftover(context.args)) return 1;
  FileSystem& fs = *context.fs;
  std::string program_directory = ProgramDirectory(context.root, fs, *context.host);
  std::optional<std::string> user = RegisteredName(program_directory, *context.host, name);
  if (!user) return 1;
  DialogOutcome outcome =
      DeleteUser(fs, *context.host, program_directory, *user, PasswordOption(context));
  return outcome.done ? 0 : 1;
}

int SetDefault(Context& context) {
  bool none = context.args.TakeFlag("--none");
  std::optional<std::string> name = context.args.TakePositional();
  if (!NoLeftover(context.args)) return 1;
  if (none == name.has_value()) return Fail("usage: set-default NAME | set-default --none");
  std::string program_directory = ProgramDirectory(context.root, *context.fs, *context.host);
  UserRegistry registry(program_directory);
  std::optional<std::string> user;
  if (!none) {
    user = RegisteredName(program_directory, *context.host, name);
    if (!user) return 1;
  }
  if (!registry.SetDefaultUser(none ? -1 : 1, user.value_or(""))) {
    context.host->Inform(kStrRegistryWriteFailed);
    return 1;
  }
  return 0;
}

int ChangePassword(Context& context) {
  std::optional<std::string> old_password = context.args.Take("--old");
  std::optional<std::string> new_password = context.args.Take("--new");
  bool remove = context.args.TakeFlag("--remove");
  std::optional<std::string> name = context.args.TakePositional();
  if (!NoLeftover(context.args)) return 1;
  if (remove == new_password.has_value())
    return Fail("usage: passwd NAME [--old X] --new Y | passwd NAME --old X --remove");
  // A damaged password file is cleared with --remove --yes by the owner of the
  // installation, without an old password (none could match it).
  FileSystem& fs = *context.fs;
  std::string program_directory = ProgramDirectory(context.root, fs, *context.host);
  std::optional<std::string> user = RegisteredName(program_directory, *context.host, name);
  if (!user) return 1;
  PasswordChangeForm form(MakeCurrentUser(program_directory, *user).directory, fs, *context.host);
  // Without a password the old-password edit and Delete Password are disabled.
  if (!form.has_old_password() && (old_password || remove))
    return Fail(form.OldPasswordLabel() + ".");
  if (remove) return form.DeletePassword(old_password.value_or("")).done ? 0 : 1;
  return form.Ok(old_password.value_or(""), *new_password, *new_password).done ? 0 : 1;
}

}  // namespace

std::vector<Verb> UserVerbs() {
  return {
      {"users", "users                         list the users (NUMBER NAME, * = default)",
       ListUsers},
      {"add-user", "add-user NAME [--password P]  create a user", AddUser},
      {"delete-user", "delete-user NAME              delete a user and all their data (--yes)",
       RemoveUser},
      {"set-default", "set-default NAME | --none     the user started without asking", SetDefault},
      {"passwd",
       "passwd NAME [--old X] --new Y | passwd NAME --old X --remove   change a password\n"
       "                              (a damaged password: passwd NAME --remove --yes, by the\n"
       "                              installation's owner)",
       ChangePassword},
  };
}

}  // namespace tarvok::cli
