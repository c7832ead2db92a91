// Checks of the address book that need the file open: every entry's type
// exists, its id is unique and is not waiting on the IdPool's stack of
// released ids. The entries are walked through index 2, which keeps
// repeated ids that index 1 would have refused.
#ifndef TARVOK_ADDRESS_ADDRESS_CHECK_H_
#define TARVOK_ADDRESS_ADDRESS_CHECK_H_

#include <string>
#include <vector>

#include "address/address_book.h"
#include "address/type_table.h"
#include "platform/file.h"

namespace tarvok {

// One human-readable line a problem. `unique_path` is the IdPool's file.
std::vector<std::string> CheckAddressEntries(AddressBook& book, const TypeTable& types,
                                             FileSystem& fs, const std::string& unique_path);

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_ADDRESS_CHECK_H_
