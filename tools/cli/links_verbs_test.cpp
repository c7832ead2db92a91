// tarvok-cli links, end to end: the verbs run as the program over a temporary
// installation with one user whose items of every kind are made by the
// modules' own verbs, so that deleting and changing items goes through the
// modules' wiring to the links.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// Runs the links verbs end to end as the program over a temporary root. The fixture registers Ann
// with id 1 and makes her folder. Every run prepends --user Ann and a fixed --today of 1996-06-03,
// so dated items and their printed dates repeat from run to run. MakeItems creates one item of
// each kind through the modules' own verbs, and the k* references below name those items in the
// links syntax. Tests then add links, check refusals and list links per item or per project. After
// each change, Check() must come out empty.
class LinksVerbsTest : public CliTest {
 protected:
  LinksVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  // Global options go first, then --yes if asked for, then the verb's own words. Main takes global
  // options anywhere, so this order only keeps the command lines readable.
  CliRun Run(const std::vector<std::string>& args, bool yes = false) {
    std::vector<std::string> all = {"--user", "Ann", "--today", "1996-06-03"};
    if (yes) all.push_back("--yes");
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }
  // ASSERT_EQ inside a void helper returns from the helper only, so after a failed verb the
  // calling test still goes on to its next step.
  void Ok(const std::vector<std::string>& args, bool yes = false) {
    CliRun r = Run(args, yes);
    ASSERT_EQ(r.exit_code, 0) << ::testing::PrintToString(args) << ": " << r.err;
  }
  // EXPECT_EQ reports a failed verb but still returns its stdout, so the caller's comparison also
  // shows what was printed.
  std::string Out(const std::vector<std::string>& args) {
    CliRun r = Run(args);
    EXPECT_EQ(r.exit_code, 0) << ::testing::PrintToString(args) << ": " << r.err;
    return r.out;
  }
  // Runs check twice and joins the stdout of one run with the stderr of the other. The tests
  // expect the empty string after every change to links or items.
  std::string Check() { return Run({"check"}).out + Run({"check"}).err; }

  // One item of each kind.
  void MakeItems() {
    // An appointment on 1996-06-04 at 10:00, the item that kAppointment names.
    Ok({"calendar", "add", "--date", "1996-06-04", "--start", "10:00", "--text", "Dentist"});
    // The task spans 1996-06-03 to 1996-06-05. kTask names it as row 1 of the list of 1996-06-04,
    // a day inside that span.
    Ok({"todo", "add", "--start", "1996-06-03", "--end", "1996-06-05", "--text", "Pay bills"});
    // Colour 3 and a span of 1996-06-10 to 1996-06-20. kProject names it by 1996-06-15, a day
    // inside the span, together with that colour.
    Ok({"planner", "add", "--start", "1996-06-10", "--end", "1996-06-20", "--colour", "3",
        "--text", "Holiday"});
    Ok({"address", "add", "--type", "Friends", "Brown", "555-1"});
    Ok({"notes", "add", "--folder", "Private", "--title", "Questions", "--text", "Teeth?"});
  }
};

// References take these shapes: kind:DATE@TIME for an appointment, kind:DATE#ROW for a task,
// kind:DATE@COLOUR for a planner project, address:TYPE#ROW and note:FOLDER/TITLE.
constexpr const char* kAppointment = "calendar:1996-06-04@10:00";
constexpr const char* kTask = "todo:1996-06-04#1";
constexpr const char* kProject = "planner:1996-06-15@3";
constexpr const char* kAddress = "address:Friends#1";
constexpr const char* kNote = "note:Private/Questions";

// Projects 0 and 1 exist by default and refuse both change and delete, even with --yes. A project
// of the user's own can be renamed, and deleting it needs --yes.
TEST_F(LinksVerbsTest, ProjectsWithTheirDefaultsAndRefusals) {
  EXPECT_EQ(Out({"links", "projects"}), "0|Daily Project\n1|Business Project\n");
  Ok({"links", "add-project", "Trip", "--notes", "Rome"});
  Ok({"links", "change-project", "Trip", "--name", "Journey"});
  CliRun daily = Run({"links", "change-project", "Daily Project", "--name", "X"});
  EXPECT_EQ(daily.exit_code, 1);
  EXPECT_EQ(daily.err, "Daily Project is set by default and cannot be changed or deleted !\n");
  EXPECT_EQ(Run({"links", "delete-project", "Daily Project"}, true).exit_code, 1);
  EXPECT_EQ(Run({"links", "delete-project", "Journey"}).exit_code, 1);  // not without --yes
  EXPECT_EQ(Out({"links", "projects"}), "0|Daily Project\n1|Business Project\n2|Journey\n");
  Ok({"links", "delete-project", "Journey"}, true);
  EXPECT_EQ(Out({"links", "projects"}), "0|Daily Project\n1|Business Project\n");
  EXPECT_EQ(Run({"links", "add-project", "Trip"}).exit_code, 1);  // notes are needed
}

TEST_F(LinksVerbsTest, LinksAcrossEveryKindFollowDeletesAndMoves) {
  MakeItems();
  // The variable holds the option name, not a project, so each add below reads links add --project
  // NAME FROM TO.
  const std::string daily = "--project";
  Ok({"links", "add", daily, "Daily Project", kAppointment, kAddress});
  Ok({"links", "add", daily, "Daily Project", kAppointment, kNote});
  Ok({"links", "add", daily, "Daily Project", kTask, kProject});
  // The same pair is accepted again under another project. Below, the reversed pair is refused in
  // Daily Project, so within one project a link has no direction.
  Ok({"links", "add", daily, "Business Project", kAppointment, kAddress});
  Ok({"links", "add", daily, "Daily Project", kProject, kNote});

  CliRun self = Run({"links", "add", daily, "Daily Project", kTask, kTask});
  EXPECT_EQ(self.exit_code, 1);
  EXPECT_EQ(self.err, "An element cannot be linked to itself!\n");
  CliRun twice = Run({"links", "add", daily, "Daily Project", kAddress, kAppointment});
  EXPECT_EQ(twice.exit_code, 1);
  EXPECT_EQ(twice.err, "This link already exists !\n");
  // Row 2 of 1996-06-04 does not exist, and the refusal reports the list's actual row count of 1.
  CliRun nothing = Run({"links", "add", daily, "Daily Project", kTask, "todo:1996-06-04#2"});
  EXPECT_EQ(nothing.exit_code, 1);
  EXPECT_EQ(nothing.err, "The To Do list of 1996-06-04 has 1 rows.\n");

  // Each line is PROJECT|KIND|HEADING|TEXT for the item at the other end, with dates printed day
  // first. Without --project, the links of every project are listed, here three lines over two
  // projects.
  EXPECT_EQ(Out({"links", "list", kAppointment}),
            "Daily Project|note|Questions|Teeth?\n"
            "Daily Project|address|Brown|555-1\n"
            "Business Project|address|Brown|555-1\n");
  // --project limits the list to one project. kNote is linked both to the appointment and to the
  // planner project.
  EXPECT_EQ(Out({"links", "list", kNote, "--project", "Daily Project"}),
            "Daily Project|planner|10/6/1996 - 20/6/1996|Holiday\n"
            "Daily Project|calendar|4/6/1996 - [ 10:00 ]|Dentist\n");
  EXPECT_EQ(Out({"links", "list", kProject, "--project", "Daily Project"}),
            "Daily Project|note|Questions|Teeth?\n"
            "Daily Project|todo|3/6/1996 - 5/6/1996|Pay bills\n");
  EXPECT_EQ(Check(), "");

  // A changed text moves its record: the links follow it.
  Ok({"notes", "change", "--folder", "Private", "--title", "Questions", "--text",
      "Teeth? And the bill?"});
  Ok({"calendar", "change", "--date", "1996-06-04", "--start", "10:00", "--text",
      "Dentist, Dr. Brown"});
  Ok({"todo", "change", "--day", "1996-06-03", "--index", "1", "--text", "Pay all bills"});
  // The planner's end moves from 1996-06-20 to 1996-06-22. kProject still finds it by 1996-06-15,
  // which stays inside the span.
  Ok({"planner", "change", "--day", "1996-06-15", "--colour", "3", "--end", "1996-06-22"});
  EXPECT_EQ(Out({"links", "list", kTask}),
            "Daily Project|planner|10/6/1996 - 22/6/1996|Holiday\n");
  EXPECT_EQ(Out({"links", "list", kProject, "--project", "Daily Project"}),
            "Daily Project|note|Questions|Teeth? And the bill?\n"
            "Daily Project|todo|3/6/1996 - 5/6/1996|Pay all bills\n");
  EXPECT_EQ(Out({"links", "list", kNote, "--project", "Daily Project"}),
            "Daily Project|planner|10/6/1996 - 22/6/1996|Holiday\n"
            "Daily Project|calendar|4/6/1996 - [ 10:00 ]|Dentist, Dr. Brown\n");
  EXPECT_EQ(Check(), "");

  // A deleted item takes its links from every project.
  Ok({"address", "delete", "--type", "Friends", "--index", "1"}, true);
  EXPECT_EQ(Out({"links", "list", kAppointment}),
            "Daily Project|note|Questions|Teeth? And the bill?\n");
  EXPECT_EQ(Check(), "");
  // Deleting the appointment leaves kNote linked only to the planner project.
  Ok({"calendar", "delete", "--date", "1996-06-04", "--start", "10:00"}, true);
  EXPECT_EQ(Out({"links", "list", kNote}),
            "Daily Project|planner|10/6/1996 - 22/6/1996|Holiday\n");
  EXPECT_EQ(Check(), "");

  // One link, then the rest of the project.
  EXPECT_EQ(Run({"links", "delete", daily, "Daily Project", kNote, kProject}).exit_code, 1);
  Ok({"links", "delete", daily, "Daily Project", kNote, kProject}, true);
  EXPECT_EQ(Out({"links", "list", kNote}), "");
  // Removes the remaining task–planner link, the last one in Daily Project.
  Ok({"links", "delete-all", daily, "Daily Project"}, true);
  EXPECT_EQ(Out({"links", "list", kTask}), "");
  EXPECT_EQ(Check(), "");
}

TEST_F(LinksVerbsTest, ARecurringAppointmentIsNotLinked) {
  MakeItems();
  // Repeats daily from 1996-06-05 until 1996-06-07, and the link added next is refused for that
  // reason.
  Ok({"calendar", "add", "--date", "1996-06-05", "--start", "08:00", "--text", "Swim", "--repeat",
      "daily", "--until", "1996-06-07"});
  CliRun refused =
      Run({"links", "add", "--project", "Daily Project", "calendar:1996-06-05@08:00", kNote});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "Recurring appointments cannot be linked with any other appointments!\n");
}

}  // namespace
}  // namespace tarvok
