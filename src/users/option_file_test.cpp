/*
 * Checks option files on the real file system inside a temporary directory, with Item building the
 * expected bytes of one item. The tests cover byte-exact default files for several kinds, reuse of
 * a freed slot before appending, cutting of long texts, and header padding. They also cover
 * reading and checking damaged files, and refusing a file that another handle holds open.
 */
#include "users/option_file.h"

#include <gtest/gtest.h>

#include "common/result.h"
#include "common/string_table.h"
#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/module_layouts.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// One item as stored: the state byte, then the text, zero-padded or cut so the item is size + 1
// bytes in all; Item("One", 20) is 21 bytes.
std::string Item(const std::string& text, size_t size, uint8_t state = 1) {
  std::string item(1, static_cast<char>(state));
  item += text;
  item.resize(size + 1, '\0');
  return item;
}

TEST(OptionFileTest, NewFilesHoldTheDefaultHeaderAndItemsByteForByte) {
  TempDir dir;
  FileSystem& fs = LocalFileSystem();
  struct Case {
    const OptionFileKind& kind;
    std::string header;
    // Setting first to 0 and last to -1 leaves the item loop empty, for a kind that has no default
    // items.
    int first, last;  // default item strings
  } cases[] = {
      {kCalendarOptions, std::string("\x07\x01\x04\x02", 4), 200, 209},
      {kTodoOptions, std::string("\x03\x0b\x0c", 3), 300, 303},
      {kPlannerOptions, std::string("\x03\x0b\x0c", 3), 0, -1},
      {kAddressOptions, "", 400, 424},
  };
  for (const Case& c : cases) {
    std::string path = dir.File(c.kind.file_name);
    ASSERT_TRUE(EnsureOptionFile(fs, path, c.kind));
    std::string expected = c.header;
    for (int id = c.first; id <= c.last; ++id)
      expected += Item(std::string(String(id)), c.kind.item_size);
    EXPECT_EQ(FileBytes(path), expected) << c.kind.file_name;
    EXPECT_TRUE(CheckOptionFile(fs, path, c.kind).empty()) << c.kind.file_name;
    // An existing file is left as it is.
    ASSERT_TRUE(EnsureOptionFile(fs, path, c.kind));
    EXPECT_EQ(FileBytes(path), expected) << c.kind.file_name;
  }
  // Offset 4 skips the 4-byte calendar header; the 23 bytes are the state byte and the first 22
  // text bytes of item 0.
  EXPECT_EQ(FileBytes(dir.File("toremin.op")).substr(4, 23),
            Item("Business meeting with ", 200).substr(0, 23));
  // Strings 400 to 424 make 25 items of 21 bytes each, with no header in front.
  EXPECT_EQ(FileBytes(dir.File("adress1.op")).size(), 25u * 21u);
}

TEST(OptionFileTest, ItemsAreAddedIntoTheFirstFreeSlotElseAppended) {
  TempDir dir;
  std::string path = dir.File("task.op");
  ASSERT_TRUE(EnsureOptionFile(LocalFileSystem(), path, kTodoOptions));
  auto file = OptionFile::Open(LocalFileSystem(), path, kTodoOptions);
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->created());
  // Freeing item 2 makes it the first free slot, so First lands there and Second is appended as
  // item 4, as the list below shows.
  EXPECT_EQ(file->RemoveItem("Presentation "), kOk);
  EXPECT_EQ(file->RemoveItem("Presentation "), kFail);
  EXPECT_EQ(file->RemoveItem("Presentation"), kFail);  // whole texts only
  EXPECT_EQ(file->AddItem("First"), kOk);
  EXPECT_EQ(file->AddItem("Second"), kOk);
  EXPECT_EQ(file->UsedItems(),
            (std::vector<std::string>{"Order raw materials ", "Ask for the order ", "First",
                                      "Check up on delivery ", "Second"}));
  // A text longer than the item is cut to fit.
  EXPECT_EQ(file->AddItem(std::string(300, 'x')), kOk);
  // A 200-byte field keeps 199 characters of the 300.
  EXPECT_EQ(file->UsedItems().back(), std::string(199, 'x'));
  EXPECT_EQ(file->RemoveItem(std::string(199, 'x')), kOk);

  EXPECT_EQ(file->ReadHeader(), (std::vector<uint8_t>{3, 11, 12}));
  ASSERT_TRUE(file->WriteHeader({4, 12}));
  EXPECT_EQ(file->ReadHeader(), (std::vector<uint8_t>{4, 12, 0}));
  file.reset();
  // Six slots of 201 bytes remain: the four defaults, Second, and the freed x item, since removal
  // does not shrink the file.
  EXPECT_EQ(FileBytes(path).size(), 3u + 6u * 201u);
}

TEST(OptionFileTest, DamagedFilesAreReadWithoutCrashing) {
  TempDir dir;
  FileSystem& fs = LocalFileSystem();
  std::string path = dir.File("adress1.op");
  // Two whole items, a strange state byte, and a partial item at the end.
  WriteFileBytes(path, Item("One", 20) + Item("Odd", 20, 7) + Item("Two", 20) + "\x01Thr");
  auto file = OptionFile::Open(fs, path, kAddressOptions);
  ASSERT_TRUE(file);
  // The state-7 item is neither listed nor reused, and the 4-byte tail is not a whole item, so
  // Three is written as item 3 over that tail.
  EXPECT_EQ(file->UsedItems(), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(file->AddItem("Three"), kOk);
  file.reset();
  EXPECT_EQ(FileBytes(path),
            Item("One", 20) + Item("Odd", 20, 7) + Item("Two", 20) + Item("Three", 20));
  // Only the state problem remains, because the tail is now a whole item.
  EXPECT_EQ(
      CheckOptionFile(fs, path, kAddressOptions),
      std::vector<std::string>{"adress1.op: item 1 has state 7, neither used (1) nor free (255)"});
  WriteFileBytes(path, Item("One", 20) + "\x01Thr");
  EXPECT_EQ(CheckOptionFile(fs, path, kAddressOptions),
            std::vector<std::string>{"adress1.op: 4 bytes of a partial item at the end"});

  // A header cut short reads as none; an empty file is filled with defaults.
  WriteFileBytes(dir.File("toremin.op"), "\x07\x01");
  auto calendar = OptionFile::Open(fs, dir.File("toremin.op"), kCalendarOptions);
  ASSERT_TRUE(calendar);
  // The 2-byte file is shorter than the 4-byte header, so the item count is 0 as well.
  EXPECT_EQ(calendar->ReadHeader(), std::nullopt);
  EXPECT_TRUE(calendar->UsedItems().empty());
  calendar.reset();
  EXPECT_EQ(CheckOptionFile(fs, dir.File("toremin.op"), kCalendarOptions),
            std::vector<std::string>{"toremin.op: 2 bytes, shorter than its 4-byte header"});
  WriteFileBytes(dir.File("task.op"), "");
  ASSERT_TRUE(EnsureOptionFile(fs, dir.File("task.op"), kTodoOptions));
  // The empty file is treated like a missing one, and it gets the header plus the four default
  // items.
  EXPECT_EQ(FileBytes(dir.File("task.op")).size(), 3u + 4u * 201u);

  // Planner options have no items.
  auto planner = OptionFile::Open(fs, dir.File("planner.op"), kPlannerOptions);
  ASSERT_TRUE(planner);
  EXPECT_TRUE(planner->created());
  // An item_size of 0 refuses any item before anything is written.
  EXPECT_EQ(planner->AddItem("x"), kFail);
}

TEST(OptionFileTest, AFileInUseIsNotOpened) {
  TempDir dir;
  std::string path = dir.File("task.op");
  auto first = OptionFile::Open(LocalFileSystem(), path, kTodoOptions);
  ASSERT_TRUE(first);
  OpenStatus status;
  // The first handle holds the file without sharing, so this open fails and EnsureOptionFile
  // writes nothing.
  EXPECT_EQ(OptionFile::Open(LocalFileSystem(), path, kTodoOptions, &status), nullptr);
  EXPECT_EQ(status, OpenStatus::kSharingViolation);
  EXPECT_FALSE(EnsureOptionFile(LocalFileSystem(), path, kTodoOptions));
}

}  // namespace
}  // namespace tarvok
