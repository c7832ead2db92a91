// Two copies of tarvok-cli at once, for a few hundred rounds: the registry
// must hold exactly the users added and not deleted, and every refusal must
// name its real reason.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <set>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "users/user_registry.h"

extern char** environ;

namespace tarvok {
namespace {

constexpr char kDataInUse[] = "This database has already been opened.\n";

class ConcurrencyTest : public CliTest {
 protected:
  // A started copy of the program; Wait collects it.
  struct Started {
    pid_t pid = -1;
    std::string out;
    std::string err;
  };

  Started Start(const std::vector<std::string>& args, const std::string& tag) {
    Started started{-1, io_.File(tag + ".out"), io_.File(tag + ".err")};
    std::vector<std::string> words = {TARVOK_CLI_PATH, "--root", root_.path()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, started.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, started.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    EXPECT_EQ(posix_spawn(&started.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return started;
  }

  CliRun Wait(const Started& started) {
    int status = 0;
    EXPECT_EQ(::waitpid(started.pid, &status, 0), started.pid);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(started.out),
            FileBytes(started.err)};
  }

  // Runs both at once and returns both results.
  std::pair<CliRun, CliRun> Both(const std::vector<std::string>& a,
                                 const std::vector<std::string>& b) {
    Started first = Start(a, "a");
    Started second = Start(b, "b");
    CliRun first_run = Wait(first);
    return {first_run, Wait(second)};
  }

  std::set<std::string> RegisteredNames() {
    std::set<std::string> names;
    std::optional<std::vector<RegisteredUser>> users = UserRegistry(root_.path()).ReadUsers();
    EXPECT_TRUE(users.has_value());
    for (const RegisteredUser& user : users.value_or(std::vector<RegisteredUser>())) {
      names.insert(user.name);
    }
    return names;
  }
};

TEST_F(ConcurrencyTest, TwoCopiesAddingAndDeletingUsersLoseNoChange) {
  ASSERT_EQ(Cli({"add-user", "Ann"}).exit_code, 0);
  std::set<std::string> expected = {"Ann"};
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    // Each copy works on names of its own; one name of each stays for a
    // round, so adds and deletes overlap.
    const std::string a = "A" + std::to_string(round % 2);
    const std::string b = "B" + std::to_string(round % 2);
    auto [added_a, added_b] = Both({"add-user", a}, {"add-user", b});
    ASSERT_EQ(added_a.exit_code, 0) << added_a.err;
    ASSERT_EQ(added_b.exit_code, 0) << added_b.err;
    expected.insert(a);
    expected.insert(b);
    ASSERT_EQ(RegisteredNames(), expected);
    if (round == 0) continue;
    const std::string old_a = "A" + std::to_string((round + 1) % 2);
    const std::string old_b = "B" + std::to_string((round + 1) % 2);
    auto [deleted_a, deleted_b] =
        Both({"--yes", "delete-user", old_a}, {"--yes", "delete-user", old_b});
    ASSERT_EQ(deleted_a.exit_code, 0) << deleted_a.err;
    ASSERT_EQ(deleted_b.exit_code, 0) << deleted_b.err;
    expected.erase(old_a);
    expected.erase(old_b);
    ASSERT_EQ(RegisteredNames(), expected);
  }
  // The numbers stay unique too: the listing has one line per user.
  CliRun listed = Cli({"users"});
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'),
            static_cast<long>(expected.size()));
}

TEST_F(ConcurrencyTest, TwoCopiesOnTwoUsersNeverRefuseForAFalseReason) {
  for (const char* name : {"Ann", "Bob"}) ASSERT_EQ(Cli({"add-user", name}).exit_code, 0);
  ASSERT_EQ(Cli({"--user", "Bob", "open"}).exit_code, 0);
  const std::vector<std::string> list_bob = {"--user", "Bob",        "calendar", "list",
                                             "--from", "2026-12-01", "--to",     "2026-12-31"};
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    // Opening Ann writes the registry while Bob's list reads it.
    auto [opened, listed] = Both({"--user", "Ann", "open"}, list_bob);
    ASSERT_EQ(opened.exit_code, 0) << opened.err;
    ASSERT_EQ(listed.exit_code, 0) << listed.err;
  }
  // The same user twice at once: one works, or the other is refused for the
  // real reason, the data being in use.
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    auto [first, second] = Both({"--user", "Ann", "open"}, {"--user", "Ann", "open"});
    for (const CliRun& run : {first, second}) {
      if (run.exit_code != 0) {
        EXPECT_EQ(run.err, kDataInUse);
      }
    }
    EXPECT_TRUE(first.exit_code == 0 || second.exit_code == 0);
  }
}

}  // namespace
}  // namespace tarvok
