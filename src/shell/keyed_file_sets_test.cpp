// The address book's and the links' keyed file sets, as their modules
// describe them.
#include <gtest/gtest.h>

#include <vector>

#include "address/address_layout.h"
#include "common/coding.h"
#include "keyed/keyed_file.h"
#include "links/links_layout.h"
#include "platform/file.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// Opens both keyed file sets in an empty directory, checks that every listed file exists
// afterwards, then checks the index layout and the record sizes.
TEST(KeyedFileSetTest, AddressAndLinkSetsOpenTheirFiles) {
  TempDir dir;
  KeyedFile address(LocalFileSystem());
  ASSERT_EQ(OpenAddressKeyedFile(address, dir.path()), 0);
  KeyedFile links(LocalFileSystem());
  ASSERT_EQ(OpenLinkKeyedFile(links, dir.path()), 0);
  for (const char* name : {"adress.fl", "adress.emp", "adress.i1", "adress.i2", "adress.i3",
                           "adress.i4", "link.fl", "link.emp", "link.i1", "link.i2", "link.i3"}) {
    EXPECT_TRUE(LocalFileSystem().Exists(dir.File(name))) << name;
  }
  ASSERT_EQ(address.indexes().size(), 4u);
  EXPECT_EQ(address.indexes()[3]->key_offset, 293u);
  EXPECT_EQ(address.record_size(), 933u);
  // Index 1 holds unique identifiers.
  std::vector<uint8_t> entry(933, 0);
  // Identical records give identical keys under index 1. Inserting the same record twice therefore
  // makes the second insert report kKfDuplicate.
  EncodeInt32(entry.data() + 4, 77);
  EncodeText(entry.data() + 133, 80, "Smith");
  ASSERT_EQ(address.SelectIndex(1), 0);
  EXPECT_EQ(address.Insert(entry.data(), true), 0);
  EXPECT_EQ(address.Insert(entry.data(), true), kKfDuplicate);
  ASSERT_EQ(links.indexes().size(), 3u);
  // The third link index takes its key from the record's first byte.
  EXPECT_EQ(links.indexes()[2]->key_offset, 0u);
  EXPECT_EQ(links.record_size(), 32u);
}

}  // namespace
}  // namespace tarvok
