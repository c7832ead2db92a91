#include "messages/mailbox_layout.h"

#include "common/format.h"

namespace tarvok {

// For example, SlotKey(3, kSlotText) gives "3_text".
std::string SlotKey(int slot, const char* part) { return Format("%d_%s", slot, part); }

}  // namespace tarvok
