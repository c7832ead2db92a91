// tarvok-cli message, end to end: three users of one installation send,
// check, save and delete.
#include <regex>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "testing/messages_testing.h"

namespace tarvok {
namespace {

// Runs the message verb as the program for three mail users, Ann, Bob and Cy, whom AddMailUsers
// sets up in the temporary root. Message puts --user and a fixed --today of 1997-03-07 before the
// verb. So dates print as 07-03-1997, and the regexes leave only the time of day open.
class MessagesVerbsTest : public CliTest {
 protected:
  MessagesVerbsTest() { AddMailUsers(root_.path(), {"Ann", "Bob", "Cy"}); }

  CliRun Message(const std::string& user, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--user", user, "--today", "1997-03-07", "message"};
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }
};

TEST_F(MessagesVerbsTest, SendCheckSaveAndDelete) {
  // Bob rejects first. Ann's send to Bob and Cy then exits 1 with Bob's refusal, yet Cy still gets
  // the message, as the check below shows.
  ASSERT_EQ(Message("Bob", {"options", "--reject"}).exit_code, 0);
  CliRun sent = Message("Ann", {"send", "--to", "Bob,Cy", "--text", "Lunch at one?"});
  EXPECT_EQ(sent.exit_code, 1);
  EXPECT_EQ(sent.err, "User -Bob- does not wish to communicate with you.\n");

  // Cy's check shows it; without --save it is discarded.
  CliRun check = Message("Cy", {"check"});
  EXPECT_EQ(check.exit_code, 0) << check.err;
  EXPECT_TRUE(
      std::regex_match(check.out, std::regex(R"(1\|07-03-1997/\d\d:\d\d\|Ann\|Lunch at one\?\n)")))
      << check.out;
  // The first check printed without --save, so the message was discarded and a second check shows
  // nothing.
  EXPECT_EQ(Message("Cy", {"check"}).out, "");
  CliRun none = Message("Cy", {"saved"});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_EQ(none.err, "There are no saved messages.\n");

  ASSERT_EQ(Message("Ann", {"send", "--to", "Cy", "--text", "first"}).exit_code, 0);
  // Who rejects messages cannot send either.
  EXPECT_EQ(Message("Bob", {"send", "--to", "Cy", "--text", "second"}).exit_code, 1);
  ASSERT_EQ(Message("Bob", {"options", "--receive"}).exit_code, 0);
  ASSERT_EQ(Message("Bob", {"send", "--to", "Cy", "--text", "second"}).exit_code, 0);
  // --save keeps what the check printed, so saved must print the same lines, slots 1 and 2.
  CliRun saved_check = Message("Cy", {"check", "--save"});
  EXPECT_EQ(saved_check.exit_code, 0);
  CliRun saved = Message("Cy", {"saved"});
  EXPECT_EQ(saved.exit_code, 0);
  EXPECT_EQ(saved.out, saved_check.out);
  EXPECT_TRUE(std::regex_match(
      saved.out, std::regex(R"(1\|07-03-1997/\d\d:\d\d\|Ann\|first\n2\|[^|]*\|Bob\|second\n)")))
      << saved.out;

  // After slot 1 is deleted, Bob's message keeps slot number 2.
  EXPECT_EQ(Message("Cy", {"delete", "1"}).exit_code, 0);
  CliRun again = Message("Cy", {"delete", "1"});
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_EQ(again.err, "There is no saved message in slot 1.\n");
  EXPECT_NE(Message("Cy", {"saved"}).out.find("2|"), std::string::npos);

  // Without --today the run uses the real date, so only the exit code is checked.
  CliRun check_all = Cli({"--user", "Cy", "check"});
  EXPECT_EQ(check_all.exit_code, 0) << check_all.out << check_all.err;
}

TEST_F(MessagesVerbsTest, RefusalsAndWrongCommandLines) {
  // Each case gives a user, the message arguments and the expected start of stderr.
  struct Case {
    std::string user;
    std::vector<std::string> args;
    std::string err;  // the start of what is printed
  } cases[] = {
      {"Ann",
       {"send", "--to", "", "--text", "x"},
       "You need to enter a name of user to whom you are sending this message."},
      {"Ann",
       {"send", "--to", "Dave", "--text", "x"},
       "There is no other user -Dave- to send a message to."},
      {"Ann", {"send", "--to", "Bob", "--text", ""}, "The message has no text"},
      {"Ann", {"options"}, "message options takes --receive or --reject."},
      {"Ann", {"delete", "x"}, "message delete takes a slot number"},
      {"Ann", {"shout"}, "message: unknown action"},
  };
  for (const Case& c : cases) {
    CliRun run = Message(c.user, c.args);
    EXPECT_EQ(run.exit_code, 1) << c.err;
    // Compares only a prefix of stderr, so refusals that go on past the expected text still match.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
  }
  // Once Ann rejects messages, her own send is refused with the options message.
  ASSERT_EQ(Message("Ann", {"options", "--reject"}).exit_code, 0);
  CliRun off = Message("Ann", {"send", "--to", "Bob", "--text", "x"});
  EXPECT_EQ(off.exit_code, 1);
  EXPECT_EQ(off.err,
            "You have chosen not to receive or send any messages. (See 'Message-Options' "
            "menu).\n");
}

}  // namespace
}  // namespace tarvok
