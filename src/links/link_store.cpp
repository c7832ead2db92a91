/*
 * Reads and changes link records through a keyed file that has three indexes. Each operation first
 * checks that the file is open. Walks and deletions select an index through SelectedIndex, which
 * releases it when the operation returns, and build their search key by encoding an id or a record
 * number into a zeroed record buffer at that index's key offset. A failed selection, seek step or
 * read gives nullopt or kFail, so a caller never gets a list cut short. Rewrite selects no index
 * and addresses the record by its number alone.
 */
#include "links/link_store.h"

#include "common/coding.h"
#include "common/result.h"

namespace tarvok {
namespace {

using RecordBytes = uint8_t[LinkRecord::kEncodedSize];

// Selects an index for one use and releases it however the use ends.
class SelectedIndex {
 public:
  // ok_ is true only when SelectIndex returned 0, yet the destructor calls ReleaseIndex even after
  // a failed selection.
  SelectedIndex(KeyedFile& file, int index) : file_(file), ok_(file.SelectIndex(index) == 0) {}
  ~SelectedIndex() { file_.ReleaseIndex(); }
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  KeyedFile& file_;
  bool ok_;
};

// The byte offset of an index's key inside an encoded record; any index other than 1 or 2,
// kIndexRecordNumber among them, maps to the record number offset.
size_t KeyOffset(int index) {
  switch (index) {
    case kIndexFirstId:
      return LinkRecord::kFirstIdOffset;
    case kIndexSecondId:
      return LinkRecord::kSecondIdOffset;
    default:
      return LinkRecord::kRecordNumberOffset;
  }
}

}  // namespace

std::optional<std::vector<LinkRecord>> LinkStore::RecordsWith(int index, int32_t id) {
  std::vector<LinkRecord> out;
  if (!file_.is_open()) return std::nullopt;
  SelectedIndex selected(file_, index);
  if (!selected.ok()) return std::nullopt;
  RecordBytes bytes = {};
  EncodeInt32(bytes + KeyOffset(index), id);
  // No key at or after `id`: none of the records has it.
  if (file_.Seek(bytes, kKfSeekAtOrAfter) != 0) return out;
  // The loop decodes the buffer that Seek filled and stops at the first key that differs: seeking
  // 10 over keys 9, 10, 10, 12 lands on the first 10, takes two records and stops at 12.
  while (DecodeInt32(bytes + KeyOffset(index)) == id) {
    out.push_back(LinkRecord::DecodeFrom(bytes));
    const int step = file_.Next();
    // Running past the last entry keeps what was gathered, but a failed read drops the whole list.
    if (step < 0) break;  // past the last entry
    if (file_.ReadCurrent(bytes) != 0) return std::nullopt;
  }
  return out;
}

std::optional<std::vector<LinkRecord>> LinkStore::All() {
  std::vector<LinkRecord> out;
  if (!file_.is_open()) return std::nullopt;
  SelectedIndex selected(file_, kIndexFirstId);
  if (!selected.ok()) return std::nullopt;
  RecordBytes bytes = {};
  // A First that fails is taken as an empty file, not as a broken walk.
  if (file_.First(bytes) != 0) return out;  // an empty file
  for (;;) {
    out.push_back(LinkRecord::DecodeFrom(bytes));
    if (file_.Next() < 0) break;
    if (file_.ReadCurrent(bytes) != 0) return std::nullopt;
  }
  return out;
}

std::optional<bool> LinkStore::Exists(int32_t a, int32_t b, int32_t project) {
  // Only index 1 is walked by A, so only the record (A, B) is looked for, never its reverse (B,
  // A).
  std::optional<std::vector<LinkRecord>> records = RecordsWith(kIndexFirstId, a);
  if (!records) return std::nullopt;
  for (const LinkRecord& r : *records) {
    if (r.second.id == b && r.project == project) return true;
  }
  return false;
}

int LinkStore::Insert(LinkRecord record, int32_t* number_out) {
  if (!file_.is_open()) return kFail;
  const int32_t number = file_.NextFreeRecordNumber();
  // A number of 0 or less means the file has no free number to give.
  if (number <= 0) return kFail;
  record.record_number = number;
  RecordBytes bytes;
  record.EncodeTo(bytes);
  SelectedIndex selected(file_, kIndexRecordNumber);
  if (!selected.ok()) return kFail;
  if (file_.Insert(bytes, /*refuse_duplicate=*/false) != 0) return kFail;
  // *number_out is written only after the insert succeeded.
  if (number_out != nullptr) *number_out = number;
  return kOk;
}

int LinkStore::Delete(int32_t record_number) {
  if (!file_.is_open()) return kFail;
  SelectedIndex selected(file_, kIndexRecordNumber);
  if (!selected.ok()) return kFail;
  RecordBytes bytes = {};
  // Only the record number is encoded, and Delete finds the record by that key in index 3.
  EncodeInt32(bytes + LinkRecord::kRecordNumberOffset, record_number);
  return file_.Delete(bytes) == 0 ? kOk : kFail;
}

int LinkStore::Rewrite(const LinkRecord& record) {
  if (!file_.is_open()) return kFail;
  RecordBytes bytes;
  record.EncodeTo(bytes);
  return file_.WriteRecord(bytes, record.record_number) == 0 ? kOk : kFail;
}

}  // namespace tarvok
