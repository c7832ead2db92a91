// Test helpers of the address book: a fresh workspace with the Address
// module, open in a temporary directory, and short ways to add entries.
#ifndef TARVOK_TESTING_ADDRESS_TESTING_H_
#define TARVOK_TESTING_ADDRESS_TESTING_H_

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "address/address_book.h"
#include "address/address_module.h"
#include "address/type_editor.h"
#include "common/result.h"
#include "dates/today.h"
#include "platform/clock.h"
#include "testing/file_bytes.h"
#include "testing/keyed_file_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

class AddressFixture : public ::testing::Test {
 protected:
  AddressFixture()
      : clock_(LocalDateTime{1996, 6, 3, 10, 0, 0}),
        today_(clock_),
        workspace_(UserIn(dir_.path()), fs_, host_, today_),
        address_(AddModuleTo<AddressModule>(workspace_)),
        book_(address_.book()),
        editor_(address_.type_editor()) {
    workspace_.Open();
  }

  // Stores an entry of `type_value` with the given leading fields.
  AddressEntry Add(int type_value, const std::vector<std::string>& fields) {
    EXPECT_TRUE(book_.SetTypeFilter(type_value));
    AddressEntry entry;
    for (size_t i = 0; i < fields.size(); ++i) entry.fields[i] = fields[i];
    EXPECT_EQ(book_.InsertEntry(&entry), kOk);
    return entry;
  }

  // The first fields of the page's entries.
  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    for (const AddressEntry& e : book_.page()) names.push_back(e.fields[0]);
    return names;
  }

  // A file's bytes while the workspace holds it: read past the locks, which
  // only bind the program's own opens.
  std::string FileBytes(const std::string& name) const {
    std::ifstream in(dir_.File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  TempDir dir_;
  // Writes and reads can be made to fail part-way.
  keyed_testing::FaultyKeyedFileSystem fs_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  Workspace workspace_;
  AddressModule& address_;
  AddressBook& book_;
  TypeEditor& editor_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_ADDRESS_TESTING_H_
