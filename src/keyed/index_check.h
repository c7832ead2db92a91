// Checks of an index file's pages: the header against the file, the shape of
// every node (fill, key order within and across nodes, parent and neighbour
// links, first and last leaf) and the free chain. Damaged files are read
// defensively: every link is checked before it is followed, and each page is
// visited at most once.
#ifndef TARVOK_KEYED_INDEX_CHECK_H_
#define TARVOK_KEYED_INDEX_CHECK_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "keyed/index_layout.h"
#include "keyed/keyed_compare.h"

namespace tarvok {

// The entries of an index in walk order: key i is keys[i * key_length ...].
struct IndexWalk {
  uint32_t key_length = 0;
  std::vector<uint8_t> keys;
  std::vector<uint32_t> records;

  [[nodiscard]] size_t size() const { return records.size(); }
  [[nodiscard]] const uint8_t* key(size_t i) const { return keys.data() + i * key_length; }
};

// Reads node page `page` (512 bytes); false when it cannot be read.
using IndexPageReader = std::function<bool(uint32_t page, uint8_t* out)>;

// Appends a line for every problem found to `problems`, each starting with
// `name`, and fills `walk` with the entries that could be reached. `open`
// tells that the header is the one in use (its open flag is then 1).
void CheckIndexPages(const std::string& name, const IndexHeader& header, int64_t file_size,
                     uint32_t key_length, KeyCompare compare, bool open,
                     const IndexPageReader& read_page, std::vector<std::string>* problems,
                     IndexWalk* walk);

}  // namespace tarvok

#endif  // TARVOK_KEYED_INDEX_CHECK_H_
