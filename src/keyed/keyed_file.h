// KeyedFile: a data file of fixed-size records, the EmptyRecordList of its
// deleted RecordNumbers, and one B-tree IndexFile per key.
//
// RecordNumbers count from 1; record n lies at byte (n - 1) x record size of
// the data file, which has no header and never shrinks. A deleted record keeps
// its bytes until its number is reused (last freed, first reused).
//
// Results: 0 for success and -1 for failure unless stated otherwise, and the
// codes below. Every operation that works through an index (Insert, Delete,
// Replace, Seek, ReadCurrent, First, Next, Prev) needs a selected index;
// callers bracket each use with SelectIndex and ReleaseIndex. An index's key
// is always taken from a record buffer at the index's key offset.
//
// All files are opened without sharing, so one file set is used by one
// program at a time.
#ifndef TARVOK_KEYED_KEYED_FILE_H_
#define TARVOK_KEYED_KEYED_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/host.h"
#include "keyed/empty_record_list.h"
#include "keyed/index_file.h"
#include "keyed/keyed_compare.h"
#include "platform/file.h"

namespace tarvok {

inline constexpr int kKfDuplicate = 100;      // an equal key refused the insertion
inline constexpr int kKfSeekAtOrAfter = 105;  // Seek mode: the first entry at or after the key
inline constexpr int kKfReachedLast = 107;    // Next stepped onto the last entry
inline constexpr int kKfReachedFirst = 108;   // Prev stepped onto the first entry
// Replace could neither store the new record nor put the old one's keys
// back: the old record is safe in the data file, but the indexes no longer
// find it, and every use fails until the file is opened again (which
// rebuilds them). The caller must say so rather than show the old record.
inline constexpr int kKfRestoreFailed = -2;

struct KeyedFileOptions {
  // Builds every index file anew from the data file as it is added (the
  // repair after damage or an unclean end).
  bool rebuild_indexes = false;
  // Pages of each index kept in the write-through page cache; 0 for none.
  size_t index_cache_pages = IndexFile::kDefaultCachePages;
};

// One index of a KeyedFile, in AddIndex order.
struct IndexDescriptor {
  int number = 0;
  std::string path;
  uint32_t key_offset = 0;
  uint32_t key_length = 0;
  KeyCompare compare = nullptr;
  bool refuse_duplicates = false;  // when the index is refilled
  // RecordNumbers of the first and last entries of the walk; -1 when empty.
  int32_t first = -1;
  int32_t last = -1;
  std::unique_ptr<IndexFile> index;
};

// An index file AddIndex had to build anew, and why.
struct RebuiltIndex {
  int number = 0;
  std::string path;
  std::string reason;
};

class KeyedFile {
 public:
  // `host` shows the message when a file cannot be created; it may be null.
  explicit KeyedFile(FileSystem& fs, Host* host = nullptr);
  ~KeyedFile();
  KeyedFile(const KeyedFile&) = delete;
  KeyedFile& operator=(const KeyedFile&) = delete;

  // Opens (creating when missing) the data file and its EmptyRecordList.
  // -1 when already open or a file cannot be opened or created (message 1110
  // for the latter).
  [[nodiscard]] int Open(const std::string& data_path, uint32_t record_size,
                         const KeyedFileOptions& options = KeyedFileOptions());
  // Opens the index file `index_path` as index `number`. An index file that
  // is missing, does not match its header, was left open by a run that did
  // not end cleanly, or must be rebuilt by the options is built anew and
  // refilled from the live records of the data file (with
  // `refuse_duplicates`, a record whose key is already present is skipped).
  // -1 when the data file is not open, the number is taken, the key does not
  // fit the record, or the index file is in use or cannot be created.
  [[nodiscard]] int AddIndex(int number, const std::string& index_path, uint32_t key_offset,
                             uint32_t key_length, KeyCompare compare, bool refuse_duplicates);
  // Closes every index (open flag 0 written), the data file and the list. The
  // object can be opened again. -1 when a header could not be written.
  [[nodiscard]] int Close();
  bool is_open() const { return data_ != nullptr; }
  // Whether the last Open failed because another program holds the files
  // (for the caller to say the data is in use, message 1052).
  [[nodiscard]] bool in_use() const { return in_use_; }

  [[nodiscard]] int SelectIndex(int number);
  void ReleaseIndex() { selected_ = nullptr; }

  // Stores a new record under the number NextFreeRecordNumber gives: 0,
  // kKfDuplicate when `refuse_duplicate` is set and the selected index holds
  // an equal key (nothing changes), -1.
  [[nodiscard]] int Insert(const uint8_t* record, bool refuse_duplicate);
  // Deletes the record whose key in the selected index equals the buffer's
  // (the first of a run of equal keys). On success the buffer holds the
  // stored record that was deleted. -1 when the key is absent.
  [[nodiscard]] int Delete(uint8_t* record);
  // Replaces the record whose key in the selected index equals
  // `old_record`'s by `new_record` under the same RecordNumber: 0,
  // kKfDuplicate, -1. The old record stays in the data file until the new
  // one's keys are all in place, so a refusal or a failure leaves it stored
  // (an index that could not take its key back is marked damaged and rebuilt
  // by the next opening, and kKfRestoreFailed is returned). `old_record`
  // receives the stored old record.
  [[nodiscard]] int Replace(uint8_t* old_record, const uint8_t* new_record, bool refuse_duplicate);
  // Finds the buffer's key in the selected index and reads the record into
  // the buffer. An absent key gives the first greater entry with mode
  // kKfSeekAtOrAfter, else the last smaller one. -1 when there is none.
  [[nodiscard]] int Seek(uint8_t* record, int mode);
  // Reads the record at the selected index's cursor.
  [[nodiscard]] int ReadCurrent(uint8_t* record);
  // Reads the first record in the selected index's order.
  [[nodiscard]] int First(uint8_t* record);
  // Step the selected index's cursor: 0, kKfReachedLast / kKfReachedFirst
  // when the step lands on the last / first entry, -1 at the end / start.
  // They do not read the record.
  [[nodiscard]] int Next();
  [[nodiscard]] int Prev();
  // Record `number` (-1: the current RecordNumber); -1 when the record does
  // not lie wholly inside the data file. WriteRecord changes no index.
  [[nodiscard]] int ReadRecord(uint8_t* record, int32_t number);
  [[nodiscard]] int WriteRecord(const uint8_t* record, int32_t number);
  int32_t CurrentRecordNumber() const { return current_; }
  // The number the next Insert takes.
  [[nodiscard]] int32_t NextFreeRecordNumber() const;
  // 1 when record `number` is not on the EmptyRecordList, else 0.
  [[nodiscard]] int IsRecordLive(int32_t number);

  // Builds every index file anew from the data file and the EmptyRecordList.
  [[nodiscard]] int RebuildIndexes();

  [[nodiscard]] uint32_t record_size() const { return record_size_; }
  [[nodiscard]] int32_t next_record_number() const { return next_record_; }
  [[nodiscard]] const std::string& data_path() const { return data_path_; }
  [[nodiscard]] const std::vector<std::unique_ptr<IndexDescriptor>>& indexes() const {
    return indexes_;
  }
  [[nodiscard]] const EmptyRecordList& empty_list() const { return empty_; }
  [[nodiscard]] const std::vector<RebuiltIndex>& rebuilt_indexes() const { return rebuilt_; }
  // "index N: what" for every index that found damage while in use.
  [[nodiscard]] std::vector<std::string> DamagedIndexes() const;

 private:
  bool in_use_ = false;
  [[nodiscard]] IndexDescriptor* FindIndex(int number) const;
  [[nodiscard]] bool AnyIndexDamaged() const;
  void RefreshEnds(IndexDescriptor* descriptor);
  // Creates the index file anew and fills it from the data file.
  [[nodiscard]] bool BuildIndex(IndexDescriptor* descriptor);
  [[nodiscard]] bool ReadAt(int32_t number, uint8_t* record);
  // Takes the number for an insertion: 1 from the list, 0 the next new
  // number, -1 on failure.
  [[nodiscard]] int TakeNumber(uint32_t* number);
  [[nodiscard]] bool ValidFreeNumber(uint32_t number) const;
  void GiveBack(uint32_t number, bool from_list);
  // Removes (key of `record`, number) from the first `count` indexes of the
  // insertion order (selected first, then the others).
  void UndoKeys(const uint8_t* record, uint32_t number, size_t count);
  // The open indexes, the selected one first.
  [[nodiscard]] std::vector<IndexDescriptor*> IndexesSelectedFirst() const;
  // Puts the keys of `record` under `number` into every index (the selected
  // one refusing an equal key when `refuse_duplicate`): 0, kKfDuplicate or
  // -1, and then the keys already put in are taken out again.
  [[nodiscard]] int InsertKeys(const uint8_t* record, uint32_t number, bool refuse_duplicate);
  // Takes the keys of `record` under `number` out of every index; false, with
  // the keys already taken out put back, when one cannot be.
  [[nodiscard]] bool RemoveKeys(const uint8_t* record, uint32_t number);

  FileSystem& fs_;
  Host* host_;
  KeyedFileOptions options_;
  std::string data_path_;
  std::unique_ptr<File> data_;
  uint64_t data_size_ = 0;
  EmptyRecordList empty_;
  uint32_t record_size_ = 0;
  int32_t current_ = 1;
  int32_t next_record_ = 1;
  std::vector<std::unique_ptr<IndexDescriptor>> indexes_;
  IndexDescriptor* selected_ = nullptr;
  std::vector<RebuiltIndex> rebuilt_;
};

}  // namespace tarvok

#endif  // TARVOK_KEYED_KEYED_FILE_H_
