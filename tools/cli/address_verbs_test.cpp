// tarvok-cli address, end to end: the verbs run as the program over a
// temporary installation with one user.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "common/coding.h"
#include "platform/file.h"
#include "testing/temp_dir.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// Each test starts with a registry holding user 1, "Ann", and her directory under the temporary
// root. The first "types" call shows the two types present from the start.
class AddressVerbsTest : public CliTest {
 protected:
  AddressVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  // Global options go before the verb: the user, a fixed --today, and --yes only when asked, which
  // is what lets confirmations pass.
  CliRun Address(const std::vector<std::string>& args, bool yes = false) {
    std::vector<std::string> all = {"--user", "Ann", "--today", "1996-06-03"};
    if (yes) all.push_back("--yes");
    all.push_back("address");
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }

  // Fails the test on a non-zero exit, showing stderr, and returns stdout for comparison.
  std::string Ok(const std::vector<std::string>& args, bool yes = false) {
    CliRun r = Address(args, yes);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
  }
};

TEST_F(AddressVerbsTest, TypesFieldsAndThePool) {
  EXPECT_EQ(Ok({"types"}),
            "1|Friends|Name:|Telephone no.:|Address:|Note:\n"
            "2|Business|Name:|Telephone no.:|Address:|Co-operation:|Company:|Pager:|Note:\n");
  // A new type gets the three fixed fields Name:, Telephone no.: and Address:. Hobby: must be in
  // the pool before it can become a field.
  Ok({"add-type", "Club"});
  Ok({"pool", "--add", "Hobby:"});
  Ok({"add-field", "Club", "Hobby:"});
  // The output is cut from "3|", so only the new type's line is compared.
  EXPECT_EQ(Ok({"types"}).substr(Ok({"types"}).find("3|")),
            "3|Club|Name:|Telephone no.:|Address:|Hobby:\n");

  CliRun exists = Address({"add-type", "Club"});
  EXPECT_EQ(exists.exit_code, 1);
  EXPECT_EQ(exists.err, "This type already exists.\n");
  // The first three fields cannot be removed from a type.
  CliRun fixed = Address({"remove-field", "Club", "Name:"});
  EXPECT_EQ(fixed.exit_code, 1);
  EXPECT_NE(fixed.err.find("The first three Fields cannot be changed."), std::string::npos);
  // The unknown type is named in the message, not the field.
  CliRun unknown = Address({"add-field", "Nope", "Hobby:"});
  EXPECT_EQ(unknown.exit_code, 1);
  EXPECT_NE(unknown.err.find("\"Nope\""), std::string::npos);

  std::string pool = Ok({"pool"});
  // The pool lists "Company:" first, and its 8 characters plus the newline make the 9 compared.
  EXPECT_EQ(pool.substr(0, 9), "Company:\n");
  EXPECT_NE(pool.find("Hobby:\n"), std::string::npos);
  EXPECT_EQ(Address({"pool", "--remove", "Hobby:"}).exit_code, 1);  // not without --yes
  Ok({"pool", "--remove", "Hobby:"}, /*yes=*/true);
  EXPECT_EQ(Ok({"pool"}).find("Hobby:"), std::string::npos);

  // Deleting a type also needs --yes.
  EXPECT_EQ(Address({"delete-type", "Club"}).exit_code, 1);
  Ok({"delete-type", "Club"}, /*yes=*/true);
  EXPECT_EQ(Ok({"types"}).find("Club"), std::string::npos);
}

TEST_F(AddressVerbsTest, EntriesAddListFindChangeDelete) {
  Ok({"add", "--type", "Friends", "Smith", "555-1", "Main St"});
  Ok({"add", "--type", "Friends", "adams", "555-9"});
  Ok({"add", "--type", "Business", "Acme", "555-5", "Road", "", "Acme Ltd"});
  // By default the first field sorts without regard to case: "adams" comes before "Smith". Missing
  // values print as "".
  EXPECT_EQ(Ok({"list", "--type", "Friends"}),
            "\"adams\",\"555-9\",\"\",\"\"\r\n"
            "\"Smith\",\"555-1\",\"Main St\",\"\"\r\n");
  // --sort 2 puts 555-1 before 555-9, which is not the order of the names.
  EXPECT_EQ(Ok({"list", "--type", "Friends", "--sort", "2"}),
            "\"Smith\",\"555-1\",\"Main St\",\"\"\r\n"
            "\"adams\",\"555-9\",\"\",\"\"\r\n");
  // Without --type every type is listed together, in the same name order, and each line is as wide
  // as its own type.
  EXPECT_EQ(Ok({"list"}),
            "\"Acme\",\"555-5\",\"Road\",\"\",\"Acme Ltd\",\"\",\"\"\r\n"
            "\"adams\",\"555-9\",\"\",\"\"\r\n"
            "\"Smith\",\"555-1\",\"Main St\",\"\"\r\n");

  // "SMI" finds "Smith", so this search does not depend on case.
  EXPECT_EQ(Ok({"find", "--type", "Friends", "--sort", "1", "SMI"}),
            "\"Smith\",\"555-1\",\"Main St\",\"\"\r\n");
  CliRun none = Address({"find", "--type", "Friends", "--sort", "1", "zz"});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_EQ(none.err, "Cannot find the required text.\n");

  // Row 1 is "adams" in list order, and only its first field changes.
  Ok({"change", "--type", "Friends", "--index", "1", "Baker"});
  EXPECT_EQ(Ok({"list", "--type", "Friends"}),
            "\"Baker\",\"555-9\",\"\",\"\"\r\n"
            "\"Smith\",\"555-1\",\"Main St\",\"\"\r\n");
  CliRun too_many = Address({"add", "--type", "Friends", "a", "b", "c", "d", "e"});
  EXPECT_EQ(too_many.exit_code, 1);
  // Only two rows exist, so index 3 is refused even with --yes.
  CliRun past = Address({"delete", "--type", "Friends", "--index", "3"}, true);
  EXPECT_EQ(past.exit_code, 1);

  CliRun asked = Address({"delete", "--type", "Friends", "--index", "2"});
  EXPECT_EQ(asked.exit_code, 1);
  Ok({"delete", "--type", "Friends", "--index", "2"}, /*yes=*/true);
  EXPECT_EQ(Ok({"list", "--type", "Friends"}), "\"Baker\",\"555-9\",\"\",\"\"\r\n");

  // The check verb must still pass after these edits.
  CliRun check = Cli({"--user", "Ann", "check"});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
}

TEST_F(AddressVerbsTest, PicturesAreCheckedBeforeTheyAreStored) {
  Ok({"add", "--type", "Friends", "Smith"});
  // A 1x1 24-bit picture, and a file that only looks like one.
  std::vector<uint8_t> b(58, 0);
  // The bytes follow the BMP layout: 'BM', pixel data at 54 after a 40-byte info header, 1x1, one
  // plane, 24 bits per pixel. The 58 bytes are the 54 of headers plus one pixel row padded to
  // four.
  b[0] = 'B';
  b[1] = 'M';
  EncodeFixed32(&b[10], 54);
  EncodeFixed32(&b[14], 40);
  EncodeInt32(&b[18], 1);
  EncodeInt32(&b[22], 1);
  EncodeFixed16(&b[26], 1);
  EncodeFixed16(&b[28], 24);
  std::string good = io_.File("face.bmp"), bad = io_.File("bad.bmp");
  // The bad file gets only the first 30 bytes, so it ends inside the headers.
  for (auto [path, size] : {std::pair{good, b.size()}, std::pair{bad, size_t{30}}}) {
    OpenResult f =
        LocalFileSystem().Open(path, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
    ASSERT_TRUE(f.file->WriteAt(0, b.data(), size));
  }
  CliRun refused = Address({"picture", "--type", "Friends", "--index", "1", "--set", bad});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "Error in opening a file.\n");
  // A path longer than the entry's 119 bytes would be stored cut, naming
  // another file: refused.
  std::string deep = io_.File(std::string(120, 'd'));
  LocalFileSystem().MakeDirectory(deep);
  std::string long_path = deep + "/face.bmp";
  // The good file is moved under the long directory, so only the length of the path differs.
  ASSERT_TRUE(LocalFileSystem().Rename(good, long_path));
  CliRun too_long = Address({"picture", "--type", "Friends", "--index", "1", "--set", long_path});
  EXPECT_EQ(too_long.exit_code, 1);
  EXPECT_EQ(too_long.err, "Error in opening a file.\n");
  ASSERT_TRUE(LocalFileSystem().Rename(long_path, good));
  Ok({"picture", "--type", "Friends", "--index", "1", "--set", good});
  // The stored path is read back from the user's data file: 120 bytes from offset 13 decode to the
  // path given.
  std::string data = FileBytes(root_.File("Ann/adress.fl"));
  EXPECT_EQ(DecodeText(reinterpret_cast<const uint8_t*>(data.data()) + 13, 120), good);
  // Clearing asks first, and without --yes nothing changes.
  EXPECT_EQ(Address({"picture", "--type", "Friends", "--index", "1", "--clear"}).exit_code, 1);
  Ok({"picture", "--type", "Friends", "--index", "1", "--clear"}, /*yes=*/true);
  data = FileBytes(root_.File("Ann/adress.fl"));
  // After clearing, the first byte of the stored path is zero.
  EXPECT_EQ(data[13], 0);
}

}  // namespace
}  // namespace tarvok
