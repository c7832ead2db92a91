// tarvok-cli calendar, end to end: the verbs run as the program over a
// temporary installation with one user.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file.h"
#include "testing/temp_dir.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class CalendarVerbsTest : public ::testing::Test {
 protected:
  CalendarVerbsTest() {
    UserRegistry registry(root_.path());
    registry.CreateIfMissing();
    registry.AddUser(1, "Ann");
    LocalFileSystem().MakeDirectory(root_.File("Ann"));
  }

  // Runs `tarvok-cli --root ROOT --user Ann --today 1996-06-03 calendar ARGS`.
  Result Calendar(const std::vector<std::string>& args, bool yes = false) {
    std::string command = std::string(TARVOK_CLI_PATH) + " --root " + Quote(root_.path()) +
                          " --user Ann --today 1996-06-03" + (yes ? " --yes" : "") + " calendar";
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote(root_.File("out")) + " 2>" + Quote(root_.File("err"));
    Result result;
    int status = std::system(command.c_str());
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Slurp(root_.File("out"));
    result.err = Slurp(root_.File("err"));
    return result;
  }

  std::string List(const std::string& from = "1996-06-01", const std::string& to = "1996-06-30") {
    Result r = Calendar({"list", "--from", from, "--to", to});
    EXPECT_EQ(r.code, 0) << r.err;
    return r.out;
  }

  TempDir root_;
};

TEST_F(CalendarVerbsTest, AddListAndAClash) {
  Result added = Calendar({"add", "--date", "1996-06-04", "--start", "09:00", "--end", "10:30",
                           "--text", "Dentist", "--alarm", "3", "--lead", "15"});
  ASSERT_EQ(added.code, 0) << added.err;
  Calendar({"add", "--date", "1996-06-04", "--start", "08:00", "--text", "Call \"Bo\""});
  EXPECT_EQ(List(),
            "\"4/6/1996\",\"08:00\",\"08:00\",\"\",\"\",\"Call \"Bo\"\"\r\n"
            "\"4/6/1996\",\"09:00\",\"10:30\",\"3\",\"15\",\"Dentist\"\r\n");

  // 9:04 lies in the slot of 9:00: refused with the day's free times.
  Result clash = Calendar({"add", "--date", "1996-06-04", "--start", "09:04", "--text", "x"});
  EXPECT_EQ(clash.code, 1);
  EXPECT_NE(clash.err.find("Conflicting Appointment"), std::string::npos);
  EXPECT_NE(clash.err.find("Free Time: 07:00 07:05"), std::string::npos);
  EXPECT_EQ(clash.err.find(" 09:00"), std::string::npos);
  Result moved = Calendar({"add", "--date", "1996-06-04", "--start", "09:04", "--text", "x",
                           "--on-clash", "first-free"});
  EXPECT_EQ(moved.code, 0) << moved.err;
  EXPECT_EQ(moved.out, "Stored at 07:00.\n");

  ASSERT_EQ(Calendar({"hours", "--from", "9", "--to", "10"}).code, 0);
  Result free = Calendar({"free", "--date", "1996-06-04"});
  EXPECT_EQ(free.out.substr(0, 12), "09:05\n09:10\n");
  EXPECT_EQ(free.out.size(), 11u * 6);
}

TEST_F(CalendarVerbsTest, SeriesChangeAndDeleteByScope) {
  Result added =
      Calendar({"add", "--date", "1996-06-03", "--start", "08:00", "--text", "Walk", "--repeat",
                "weekly", "--weekdays", "mon,wed,sat", "--no-weekends", "--until", "1996-06-14"});
  ASSERT_EQ(added.code, 0) << added.err;
  EXPECT_EQ(added.out, "Stored 4 occurrences.\n");  // 3, 5, 10 and 12 June

  Result changed = Calendar({"change", "--date", "1996-06-05", "--start", "08:00", "--new-start",
                             "07:30", "--text", "Run", "--scope", "future"});
  ASSERT_EQ(changed.code, 0) << changed.err;
  EXPECT_EQ(List(),
            "\"3/6/1996\",\"08:00\",\"08:00\",\"\",\"\",\"Walk\"\r\n"
            "\"5/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n"
            "\"10/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n"
            "\"12/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n");

  Result deleted =
      Calendar({"delete", "--date", "1996-06-10", "--start", "07:30", "--scope", "past"});
  ASSERT_EQ(deleted.code, 0) << deleted.err;
  EXPECT_EQ(deleted.out, "Deleted 2 appointments.\n");
  EXPECT_EQ(List(),
            "\"10/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n"
            "\"12/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n");

  // A single appointment is deleted only when the question is answered Yes.
  Calendar({"add", "--date", "1996-06-20", "--start", "12:00", "--text", "Lunch"});
  EXPECT_EQ(Calendar({"delete", "--date", "1996-06-20", "--start", "12:00"}).code, 1);
  EXPECT_EQ(Calendar({"delete", "--date", "1996-06-20", "--start", "12:00"}, true).code, 0);
  EXPECT_EQ(List("1996-06-20", "1996-06-20"), "");
}

TEST_F(CalendarVerbsTest, BadInputIsRefusedAndStoresNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"add", "--date", "1996-06-04", "--start", "24:00", "--text", "x"},
      {"add", "--date", "1996-06-04", "--start", "9:7x", "--text", "x"},
      {"add", "--date", "1993-12-31", "--start", "09:00", "--text", "x"},
      {"add", "--date", "1996-02-30", "--start", "09:00", "--text", "x"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", ""},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--end", "08:00", "--text", "x"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--alarm", "2"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--repeat", "daily",
       "--until", "1996-06-04"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--repeat", "weekly",
       "--until", "1996-06-30"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--repeat", "yearly",
       "--every", "11", "--until", "2000-06-30"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--color", "red"},
      {"change", "--date", "1996-06-04", "--start", "09:00", "--text", "y"},
  };
  for (const auto& args : cases) {
    Result r = Calendar(args);
    EXPECT_EQ(r.code, 1) << args[4];
    EXPECT_FALSE(r.err.empty()) << args[4];
  }
  EXPECT_EQ(List("1994-01-01", "2000-12-31"), "");
  Result weekly = Calendar({"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x",
                            "--repeat", "weekly", "--until", "1996-06-30"});
  EXPECT_NE(weekly.err.find("Please select at least one of the week days."), std::string::npos);
}

}  // namespace
}  // namespace tarvok
