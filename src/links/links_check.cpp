/*
 * Lists, as text, where the link records and the items' LinkCounts disagree. It walks every record
 * once in index 1 order and counts each direction under (first id, second id, project) to compare
 * it with its reverse. When items are given, it also checks that both ends of every record read
 * back with their ids, that each item's LinkCount is its record count less one, and that every
 * item of the column kinds that claims links has a record.
 */
#include "links/links_check.h"

#include <map>
#include <tuple>

#include "links/link_manager_model.h"

namespace tarvok {
namespace {

std::string Item(const ItemRef& ref) {
  return "item " + std::to_string(ref.kind) + "/" + std::to_string(ref.id) + " at " +
         std::to_string(ref.location);
}

std::string Record(const LinkRecord& r) {
  return "link.fl: record " + std::to_string(r.record_number) + " (project " +
         std::to_string(r.project) + ")";
}

}  // namespace

std::vector<std::string> CheckLinks(LinkStore& store, LinkableItems* items) {
  std::vector<std::string> problems;
  // A closed file yields no problems at all.
  if (!store.is_open()) return problems;
  std::optional<std::vector<LinkRecord>> all = store.All();
  if (!all) {
    problems.push_back("link.fl: the records cannot be walked in index 1");
    return problems;
  }
  // Each direction counted: (first id, second id, project).
  std::map<std::tuple<int32_t, int32_t, int32_t>, int> directions;
  for (const LinkRecord& r : *all) ++directions[{r.first.id, r.second.id, r.project}];
  for (const auto& [key, count] : directions) {
    const auto& [a, b, project] = key;
    // find adds no entry, unlike operator[], so a missing reverse is reported once, while two
    // unequal counts are reported from both sides.
    auto back = directions.find({b, a, project});
    const int reverse = back == directions.end() ? 0 : back->second;
    if (reverse != count) {
      problems.push_back("link.fl: the link " + std::to_string(a) + " - " + std::to_string(b) +
                         " in project " + std::to_string(project) + " has " +
                         std::to_string(count) + " record(s) one way and " +
                         std::to_string(reverse) + " the other");
    }
  }
  if (items == nullptr) return problems;

  // The records of each item, and the item each location holds.
  std::map<std::pair<int32_t, int32_t>, int> records_of;  // (kind, id) -> records
  std::map<std::pair<int32_t, int32_t>, ItemRef> where;   // (kind, id) -> a record's ref
  for (const LinkRecord& r : *all) {
    for (const ItemRef& ref : {r.first, r.second}) {
      std::optional<LinkedItem> item = items->Read(ref);
      // A location that holds another id is reported just like one that cannot be read.
      if (!item || item->id != ref.id) {
        problems.push_back(Record(r) + ": " + Item(ref) + " is not there");
      }
    }
    // Only the first element is counted, once per link: an item linked to B and C is first in two
    // records, so its LinkCount must be 1.
    ++records_of[{r.first.kind, r.first.id}];
    where[{r.first.kind, r.first.id}] = r.first;
  }
  for (const auto& [key, count] : records_of) {
    std::optional<LinkedItem> item = items->Read(where[key]);
    if (!item || item->id != key.second) continue;  // reported above
    if (item->link_count != count - 1) {
      problems.push_back(Item(where[key]) + ": LinkCount " + std::to_string(item->link_count) +
                         ", but " + std::to_string(count) + " link record(s)");
    }
  }
  // Items that count links the file does not hold.
  for (int kind : kColumnKinds) {
    for (const ItemRef& ref : items->LinkedItems(kind)) {
      // Items with records were checked above; the rest claim links that the file does not hold.
      if (records_of.count({ref.kind, ref.id}) != 0) continue;
      std::optional<LinkedItem> item = items->Read(ref);
      problems.push_back(Item(ref) + ": LinkCount " +
                         std::to_string(item ? item->link_count : kNoLink) +
                         ", but no link record");
    }
  }
  return problems;
}

}  // namespace tarvok
