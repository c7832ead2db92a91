// The links' consistency, checked while the workspace is open: every link
// has both of its records, every record's locations hold the items with its
// ids, and every item's LinkCount is its number of link records less one.
#ifndef TARVOK_LINKS_LINKS_CHECK_H_
#define TARVOK_LINKS_LINKS_CHECK_H_

#include <string>
#include <vector>

#include "links/link_store.h"
#include "links/linkable_items.h"

namespace tarvok {

// One line per problem; `items` null checks the records alone.
[[nodiscard]] std::vector<std::string> CheckLinks(LinkStore& store, LinkableItems* items);

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINKS_CHECK_H_
