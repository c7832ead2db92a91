// What else happens when an address entry leaves the book: its links are
// removed. The links live in another module; whoever wires the workspace
// implements this and hands it to the AddressBook. Without one, nothing else
// happens.
#ifndef TARVOK_ADDRESS_ADDRESS_REMOVAL_OBSERVER_H_
#define TARVOK_ADDRESS_ADDRESS_REMOVAL_OBSERVER_H_

#include "address/address_entry.h"

namespace tarvok {

class AddressRemovalObserver {
 public:
  virtual ~AddressRemovalObserver() = default;
  // `entry` (item kind 154, its id and RecordNumber) is about to be deleted
  // and entry.linked(): its links are to be removed.
  virtual void RemoveLinksOf(const AddressEntry& entry) = 0;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_ADDRESS_REMOVAL_OBSERVER_H_
