// tarvok-cli notes, end to end: the verbs run as the program over a temporary
// installation with one user.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/temp_dir.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// Each test gets a registry with the single user Ann (id 1) and her data directory under the
// temporary root.
class NotesVerbsTest : public CliTest {
 protected:
  NotesVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    // Without this directory LogIn refuses Ann as a user whose directory is missing.
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  // Global options come before the verb. --today is fixed to 1996-06-03 so each run sees the same
  // day, and --yes is added only when asked.
  CliRun Notes(const std::vector<std::string>& args, bool yes = false) {
    std::vector<std::string> all = {"--user", "Ann", "--today", "1996-06-03"};
    if (yes) all.push_back("--yes");
    all.push_back("notes");
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }
};

TEST_F(NotesVerbsTest, FoldersTextsAndTheirRefusals) {
  CliRun folders = Notes({"folders"});
  ASSERT_EQ(folders.exit_code, 0) << folders.err;
  // A fresh user already has three folders, numbered from 0. The last column moves from Private to
  // Business once Private is deleted.
  EXPECT_EQ(folders.out, "0|Private|0|1\n1|Business|0|0\n2|Daily|0|0\n");

  ASSERT_EQ(
      Notes({"add", "--folder", "Private", "--title", "Shop", "--text", "milk\r\neggs"}).exit_code,
      0);
  WriteFileBytes(io_.File("letter.txt"), "Dear \"Bo\",\nhello");
  CliRun from_file =
      Notes({"add", "--folder", "Private", "--title", "Letter", "--file", io_.File("letter.txt")});
  ASSERT_EQ(from_file.exit_code, 0) << from_file.err;
  // Titles are compared without case, so "SHOP" clashes with "Shop" in the same folder, while the
  // next line adds "Shop" to Daily without trouble.
  CliRun same = Notes({"add", "--folder", "Private", "--title", "SHOP", "--text", "x"});
  EXPECT_EQ(same.exit_code, 1);
  EXPECT_EQ(same.err, "This Text Title already exists !\n");
  EXPECT_EQ(Notes({"add", "--folder", "Daily", "--title", "Shop", "--text", "x"}).exit_code, 0);
  // 30000 bytes is refused outright with the editor's size message.
  WriteFileBytes(io_.File("big.txt"), std::string(30000, 'a'));
  CliRun big = Notes({"add", "--folder", "Daily", "--title", "Big", "--file", io_.File("big.txt")});
  EXPECT_EQ(big.exit_code, 1);
  EXPECT_EQ(big.err, "This file is too big for such a small editor !\n");

  CliRun list = Notes({"list", "--folder", "Private"});
  ASSERT_EQ(list.exit_code, 0) << list.err;
  // Lines are quoted, comma-separated and end in CR LF, in title order. The quotes inside the
  // letter are not doubled, and the stored CR LF of the first note comes back as a blank before
  // the newline.
  EXPECT_EQ(list.out, "\"Letter\",\"Dear \"Bo\",\nhello\"\r\n\"Shop\",\"milk \neggs\"\r\n");

  // "shop" finds "Shop" without case, and the note is renamed and given new text in one run.
  ASSERT_EQ(Notes({"change", "--folder", "Private", "--title", "shop", "--new-title", "Groceries",
                   "--text", "bread"})
                .exit_code,
            0);
  CliRun show = Notes({"show", "--folder", "Private", "--title", "groceries"});
  EXPECT_EQ(show.out, "bread\n");

  // The match ignores case. Only Daily/Shop is found, because the Private note is now called
  // Groceries.
  CliRun search = Notes({"search", "SHO"});
  EXPECT_EQ(search.out, "note:Daily/Shop\n");

  // Without --yes the delete is refused, and the listing below shows the letter gone only after
  // the confirmed run.
  CliRun unasked = Notes({"delete", "--folder", "Private", "--title", "Letter"});
  EXPECT_EQ(unasked.exit_code, 1);
  ASSERT_EQ(Notes({"delete", "--folder", "Private", "--title", "Letter"}, true).exit_code, 0);
  EXPECT_EQ(Notes({"list", "--folder", "Private"}).out, "\"Groceries\",\"bread\"\r\n");

  EXPECT_EQ(Notes({"add-folder", "Daily"}).err, "Folder with this name already exists !\n");
  ASSERT_EQ(Notes({"add-folder", "Trips"}).exit_code, 0);
  ASSERT_EQ(Notes({"rename-folder", "Trips", "Travel"}).exit_code, 0);
  EXPECT_EQ(Notes({"delete-folder", "Private"}).exit_code, 1);  // not without --yes
  ASSERT_EQ(Notes({"delete-folder", "Private"}, true).exit_code, 0);
  // Private and its notes are gone, and the renamed folder keeps the new number 3 given when it
  // was added.
  EXPECT_EQ(Notes({"folders"}).out, "1|Business|0|1\n2|Daily|1|0\n3|Travel|0|0\n");
  EXPECT_EQ(Notes({"list", "--folder", "Private"}).exit_code, 1);

  // After all these changes the check verb still finds the installation in order.
  CliRun check = Cli({"--user", "Ann", "--today", "1996-06-03", "check"});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
}

}  // namespace
}  // namespace tarvok
