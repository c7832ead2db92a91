/*
 * Reads the id pool's file, then walks every entry in first-field order and collects one line per
 * problem: a type value outside 1..kTypeSlots or naming an unused slot, an id already seen, or an
 * id on the released stack. Nothing is changed. Lines come out in walk order, and for a single
 * entry in the order type, repeat, released.
 */
#include "address/address_check.h"

#include <set>

#include "common/coding.h"
#include "common/format.h"
#include "common/result.h"

namespace tarvok {
namespace {

// The ids released to unique.fl's stack: entries 1..count-1 before the
// trailing -1 entries (layout in daystore/id_pool.h).
std::set<int32_t> ReleasedIds(FileSystem& fs, const std::string& path) {
  std::set<int32_t> released;
  std::string bytes;
  // A file that cannot be read gives an empty set, so no released-id problem is reported.
  if (!ReadWholeFile(fs, path, &bytes)) return released;
  // Trailing bytes short of 4 are ignored. Entry 0 is never trimmed or counted: for example,
  // entries [x, 7, 9, -1, -1] give count 5, which trims to 3 and releases 7 and 9.
  size_t count = bytes.size() / 4;
  auto entry = [&](size_t i) {
    return DecodeInt32(reinterpret_cast<const uint8_t*>(bytes.data()) + 4 * i);
  };
  while (count > 1 && entry(count - 1) == -1) --count;
  for (size_t i = 1; i < count; ++i) released.insert(entry(i));
  return released;
}

}  // namespace

std::vector<std::string> CheckAddressEntries(AddressBook& book, const TypeTable& types,
                                             FileSystem& fs, const std::string& unique_path) {
  std::vector<std::string> problems;
  std::set<int32_t> released = ReleasedIds(fs, unique_path);
  std::set<int32_t> seen;
  for (const AddressEntry& entry : book.Entries(kTypeValueAll, kSortFirstField)) {
    TypeRecord type;
    // The range test comes first, so GetType is only asked for slots 0..kTypeSlots-1.
    bool type_ok = entry.type >= 1 && entry.type <= kTypeSlots &&
                   types.GetType(entry.type - 1, &type) == kOk && type.in_use();
    if (!type_ok) {
      problems.push_back(Format("adress.fl: record %d has type %d, which does not exist",
                                entry.record_number, entry.type));
    }
    if (!seen.insert(entry.id).second) {
      problems.push_back(
          Format("adress.fl: record %d repeats id %d", entry.record_number, entry.id));
    }
    if (released.count(entry.id) != 0) {
      problems.push_back(Format("adress.fl: record %d has id %d, which unique.fl holds as released",
                                entry.record_number, entry.id));
    }
  }
  return problems;
}

}  // namespace tarvok
