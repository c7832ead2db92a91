#include "daystore/wasted_space.h"

#include <gtest/gtest.h>

#include <string>

#include "common/coding.h"
#include "daystore/free_extent_table.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// One record of adress.fl: every used entry of adress.emp stands for one.
constexpr int64_t kAddressRecordSize = 933;

class WastedSpaceTest : public ::testing::Test {
 protected:
  void Write(const std::string& path, const std::string& bytes) {
    auto opened =
        LocalFileSystem().Open(path, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
    ASSERT_EQ(opened.status, OpenStatus::kOk);
    ASSERT_TRUE(bytes.empty() || opened.file->WriteAt(0, bytes.data(), bytes.size()));
  }

  std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(LocalFileSystem(), path, &bytes));
    return bytes;
  }

  // Five-byte entries of adress.emp; the first byte marks an entry in use.
  static std::string AddressEntries(const std::string& first_bytes) {
    std::string bytes;
    for (char c : first_bytes) bytes += std::string(1, c) + std::string("\x07\0\0\0", 4);
    return bytes;
  }

  TempDir dir_;
  std::string emp_ = dir_.File("organiz.emp");
  std::string address_emp_ = dir_.File("adress.emp");
  ScriptedHost host_;
};

TEST_F(WastedSpaceTest, FreeExtentTableFileAndPath) {
  EXPECT_EQ(FreeExtentPath("/home/u/ws/organiz.fl"), "/home/u/ws/organiz.emp");
  EXPECT_EQ(FreeExtentPath("/home/u.d/organiz"), "/home/u.d/organiz.emp");

  FreeExtentTable table;
  ASSERT_EQ(table.Open(LocalFileSystem(), emp_, host_), 1);
  // Held without sharing while open.
  EXPECT_EQ(LocalFileSystem()
                .Open(emp_, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting)
                .status,
            OpenStatus::kSharingViolation);
  table.Close();
  EXPECT_EQ(Read(emp_), std::string(2048, '\0'));  // one zero block

  // An existing table is read, a short one completed with empty entries.
  std::string block(16, '\0');
  EncodeFixed32(reinterpret_cast<uint8_t*>(&block[8]), 120);
  EncodeFixed32(reinterpret_cast<uint8_t*>(&block[12]), 200000);
  Write(emp_, block);
  ASSERT_EQ(table.Open(LocalFileSystem(), emp_, host_), 1);
  EXPECT_EQ(table.first_block()[1].size, 120u);
  EXPECT_EQ(table.first_block()[1].offset, 200000u);
  table.Close();
  EXPECT_EQ(Read(emp_), block + std::string(2048 - 16, '\0'));

  EXPECT_THROW((void)table.Open(LocalFileSystem(), dir_.File("missing/organiz.emp"), host_),
               FatalErrorRaised);
}

TEST_F(WastedSpaceTest, SumsBothFiles) {
  Write(emp_, std::string(2048, '\0'));
  Write(address_emp_, AddressEntries(std::string("\x01\0\x02\x05", 4)));
  EXPECT_EQ(WastedSpace(LocalFileSystem(), emp_, address_emp_, kAddressRecordSize), 3 * 933);

  // Extents in two blocks count; a trailing partial block does not.
  std::string blocks(2 * 2048 + 8, '\0');
  auto put = [&blocks](size_t at, uint32_t size) {
    EncodeFixed32(reinterpret_cast<uint8_t*>(&blocks[at]), size);
    EncodeFixed32(reinterpret_cast<uint8_t*>(&blocks[at + 4]), 123456);
  };
  put(0, 100), put(2040, 20), put(2048 + 8, 3), put(4096, 999);
  Write(emp_, blocks);
  // 25 entries: more than one 100-byte piece; the 25th is in use.
  Write(address_emp_, AddressEntries(std::string(24, '\0') + "\x01"));
  EXPECT_EQ(WastedSpace(LocalFileSystem(), emp_, address_emp_, kAddressRecordSize), 123 + 933);

  Write(address_emp_, "");
  EXPECT_EQ(WastedSpace(LocalFileSystem(), emp_, address_emp_, kAddressRecordSize), 123);
  EXPECT_EQ(WastedSpace(LocalFileSystem(), emp_, dir_.File("none.emp"), kAddressRecordSize), -1);
  EXPECT_EQ(WastedSpace(LocalFileSystem(), dir_.File("none.emp"), address_emp_, kAddressRecordSize),
            -1);
}

}  // namespace
}  // namespace tarvok
