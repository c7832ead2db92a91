// What the links need of the modules that own the items: reading an item at
// its location, changing its LinkCount, searching the items by text and
// telling the owning view that an item changed. The links module never sees
// another module; the workspace's wiring implements this for every linkable
// kind and hands it to the LinksModule.
#ifndef TARVOK_LINKS_LINKABLE_ITEMS_H_
#define TARVOK_LINKS_LINKABLE_ITEMS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dates/date.h"
#include "dates/time_slot.h"
#include "links/link_record.h"

namespace tarvok {

// An item as the links show it. Which fields a kind fills:
//   130 note         title, text
//   150 appointment  start (its date), time, text
//   151 activity     start, end, text
//   153 project      start, end, text
//   154 address      title (first text field), text (second text field)
struct LinkedItem {
  int32_t id = -1;
  int32_t link_count = kNoLink;
  Date start;
  Date end;
  TimeOfDay time;
  std::string title;
  std::string text;
  // What the Link Manager's search compares: the note's title (its fixed
  // part), the address entry's text fields, else the text.
  std::vector<std::string> search_texts;
};

class LinkableItems {
 public:
  virtual ~LinkableItems() = default;

  // The item of `ref.kind` stored at `ref.location`, whatever its id; nullopt
  // when the location holds no such item (or cannot be read).
  [[nodiscard]] virtual std::optional<LinkedItem> Read(const ItemRef& ref) = 0;
  // Writes `count` into the LinkCount of the item at `ref.location`. 1 or -1.
  [[nodiscard]] virtual int WriteLinkCount(const ItemRef& ref, int32_t count) = 0;
  // The items of `kind` whose text holds `text` (the New Link search), over
  // the whole calendar for the dated kinds.
  [[nodiscard]] virtual std::vector<ItemRef> Search(int kind, const std::string& text) = 0;
  // Every item of `kind` that takes part in a link (LinkCount not -1), for
  // the check.
  [[nodiscard]] virtual std::vector<ItemRef> LinkedItems(int kind) = 0;
  // The message that refuses to link the item (1035 for a recurring
  // appointment), 0 when it may be linked.
  virtual int LinkRefusal(const ItemRef& ref) {
    (void)ref;
    return 0;
  }
  // The owning view shows `ref` again (its LinkCount changed).
  virtual void Changed(const ItemRef& ref) { (void)ref; }
  // Makes the item the one its module shows next (the date of a dated
  // item, the folder of a note), for Go To.
  virtual void MakeCurrent(const ItemRef& ref) { (void)ref; }
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINKABLE_ITEMS_H_
