// LinkStore: the LinkRecords of link.fl as the link operations walk them.
// It knows the three indexes (link.i1 first ids, link.i2 second ids, link.i3
// RecordNumbers) and nothing of LinkCounts or projects' meaning.
//
// Every walk brackets its index selection; a failed seek, read or step ends
// the walk and is reported, so a caller never mistakes a broken walk for a
// complete one.
#ifndef TARVOK_LINKS_LINK_STORE_H_
#define TARVOK_LINKS_LINK_STORE_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "keyed/keyed_file.h"
#include "links/link_record.h"

namespace tarvok {

inline constexpr int kIndexFirstId = 1;
inline constexpr int kIndexSecondId = 2;
inline constexpr int kIndexRecordNumber = 3;

class LinkStore {
 public:
  explicit LinkStore(KeyedFile& file) : file_(file) {}

  [[nodiscard]] bool is_open() const { return file_.is_open(); }

  // The records whose first element (kIndexFirstId) or second element
  // (kIndexSecondId) has item id `id`, in index order; nullopt when the file
  // cannot be walked.
  [[nodiscard]] std::optional<std::vector<LinkRecord>> RecordsWith(int index, int32_t id);
  // Every live record, in index 1 order (grouped by first element).
  [[nodiscard]] std::optional<std::vector<LinkRecord>> All();

  // Whether A and B are linked in `project`: a record (A, B, project).
  // nullopt when the file cannot be walked.
  [[nodiscard]] std::optional<bool> Exists(int32_t a, int32_t b, int32_t project);

  // Stores `record` under the RecordNumber the file takes next, written into
  // the record first (and into *number when given). 1 or -1.
  [[nodiscard]] int Insert(LinkRecord record, int32_t* number = nullptr);
  // Deletes the record stored under `record_number`. 1 or -1.
  [[nodiscard]] int Delete(int32_t record_number);
  // Writes `record` again under its RecordNumber (locations only: the keys
  // stay as they are). 1 or -1.
  [[nodiscard]] int Rewrite(const LinkRecord& record);

 private:
  KeyedFile& file_;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINK_STORE_H_
