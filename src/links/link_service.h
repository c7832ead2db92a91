// The link operations: creating a link (both records, then both counts),
// deleting one link, all links of a project or all links of an item, and
// telling the links that an item moved.
//
// LinkCount upkeep: an item's LinkCount is its number of link records less
// one (-1: no link). A link is made when its second record is stored and
// unmade when its first record goes; the counts follow at once. A failure
// before that puts back what was changed; a failure after it can leave one
// record without its reverse (the keyed file refuses every change once an
// index write failed), an uncounted half link that RemoveHalfLinks takes
// away at the next opening. Messages go to the Host as the organizer shows
// them.
#ifndef TARVOK_LINKS_LINK_SERVICE_H_
#define TARVOK_LINKS_LINK_SERVICE_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/host.h"
#include "links/link_store.h"
#include "links/linkable_items.h"

namespace tarvok {

// What creating a link came to (the message already shown).
enum class LinkOutcome {
  kLinked,
  kSelf,    // 1019 "An element cannot be linked to itself!"
  kExists,  // 1020 "This link already exists !"
  kRefused,  // the item's module refuses it (1035 for a recurring appointment)
  kFailed,  // 1016, or the link file cannot be used
};

class LinkService {
 public:
  LinkService(LinkStore& store, Host& host);

  // The modules' items; null: no count is kept and no item can be read.
  void set_items(LinkableItems* items) { items_ = items; }
  [[nodiscard]] LinkableItems* items() { return items_; }
  void set_sound_on(bool on) { sound_on_ = on; }
  // Called after every change of links (the Link Manager reloads).
  void set_on_change(std::function<void()> on_change) { on_change_ = std::move(on_change); }
  // Called after an item's LinkCount changed (its view shows it again).
  void set_on_item_changed(std::function<void(const ItemRef&)> on_item_changed) {
    on_item_changed_ = std::move(on_item_changed);
  }

  // Links A and B in `project`.
  [[nodiscard]] LinkOutcome Create(const ItemRef& a, const ItemRef& b, int32_t project);

  // Deletes the link between the items with ids X and Y in `project`, after
  // question `confirm` (0: none). 1; 0 when not confirmed; -1 after 1022.
  [[nodiscard]] int DeleteLink(int32_t x, int32_t y, int32_t project, int confirm);
  // Deletes every link of `project`. 1 or -1.
  [[nodiscard]] int DeleteProjectLinks(int32_t project);
  // Deletes every link of the item, in every project, lowering each
  // partner's count once per link. 1 or -1.
  [[nodiscard]] int DeleteItemLinks(const ItemRef& item);
  // The item's records now name `new_location`. 1, or -1 when the link file
  // cannot be used.
  [[nodiscard]] int RelocateItemLinks(const ItemRef& item, int32_t new_location);

  // Removes every record whose other direction is missing: what a creation
  // or a deletion cut short by a failed write leaves. Such a record was never
  // counted (counts rise only once both records are stored, and fall as the
  // first of the two goes). The number removed, or -1.
  [[nodiscard]] int RemoveHalfLinks();
  // RemoveHalfLinks, then the links of items that are no longer where the
  // records say: relocated to the item when it moved, deleted when it is
  // gone (a deletion or move whose link update failed). 1 or -1.
  [[nodiscard]] int Repair();

  // The records of the item with id `id` in `project` (one per partner, the
  // partner as second element); nullopt when the file cannot be walked.
  [[nodiscard]] std::optional<std::vector<LinkRecord>> Partners(int32_t id, int32_t project);

 private:
  // Adds `delta` to the LinkCount of the item, never below -1. 1 or -1.
  [[nodiscard]] int AddToCount(const ItemRef& item, int delta);
  // The record of the same link in the other direction.
  [[nodiscard]] std::optional<LinkRecord> ReverseOf(const LinkRecord& record);
  // Deletes the link `record` is one direction of: both records, both
  // counts. 1 or -1.
  [[nodiscard]] int Unlink(const LinkRecord& record);
  void Changed();
  void Sound(int n);

  LinkStore& store_;
  Host& host_;
  LinkableItems* items_ = nullptr;
  bool sound_on_ = false;
  std::function<void()> on_change_;
  std::function<void(const ItemRef&)> on_item_changed_;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINK_SERVICE_H_
