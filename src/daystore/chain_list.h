// ChainList: the engine of the day store's record chains.
//
// A chain is a singly linked list of StoredRecords (day_record.h) kept in the
// order of its kind's compare operation; its head is a field of a DaySlot.
// The list object holds the shared organiz.fl handle, the kind's sizes and
// compare, and a cursor (current and next record). It never touches the
// directory: callers follow the slot protocol - read the DaySlot, copy the
// head field into a variable, call Insert or Delete with its address, and when
// the variable changed store it back into the slot and WriteSlot.
//
// Every record read is checked (behind the directory, inside the file, V not
// past the end); a damaged record or a cycle ends a walk with -1 and nothing
// further is written.
#ifndef TARVOK_DAYSTORE_CHAIN_LIST_H_
#define TARVOK_DAYSTORE_CHAIN_LIST_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daystore/cached_file.h"
#include "daystore/day_record.h"
#include "daystore/record_kind.h"
#include "platform/file.h"

namespace tarvok {

class ChainList {
 public:
  explicit ChainList(const RecordKind& kind);
  ChainList(ChainCompare compare, uint32_t key_size, uint32_t fixed_size);

  // Attaches the list to organiz.fl (owned by the DayDirectory, shared by all
  // lists); current and next become -1.
  void Setup(File& file);
  // Detaches the list; every operation fails until the next Setup.
  void Close();
  [[nodiscard]] bool is_open() const { return file_ != nullptr; }

  // Inserts the record (fixed part of F bytes, variable part `text`) into the
  // chain headed by *head, before the first record that sorts after it (and,
  // with kKeepEqual, before the first equal one). Returns 1 (current = the new
  // record; *head may have changed), -2 for an equal key with kRefuseEqual
  // (current = the existing record; nothing written), or -1 (damaged chain, or
  // the record could not be written).
  [[nodiscard]] int Insert(int32_t* head, const uint8_t* fixed, std::string_view text,
                           InsertMode mode);

  // Where a record goes in a chain: after `previous` (-1: it becomes the
  // head) and before `next` (-1: it ends the chain).
  struct Place {
    int32_t previous = -1;
    int32_t next = -1;
  };

  // Finds, in one walk of the chain headed by `head`, the place Insert would
  // put the record with fixed part `fixed`. 1 with *place, -2 for an equal
  // key with kRefuseEqual (current = the existing record), -1 for a damaged
  // chain. Nothing is written.
  [[nodiscard]] int FindPlace(int32_t head, const uint8_t* fixed, InsertMode mode, Place* place);

  // Removes the first record whose compare with `key` (at least K bytes of a
  // fixed part) gives kSameItem. 1 when found (*head may have changed; current
  // = the record before it, or -1 when it was the head; next = the record
  // after it), -1 when the chain is empty, holds no such record or is damaged.
  // The removed record's bytes stay in the file unused.
  [[nodiscard]] int Delete(int32_t* head, const uint8_t* key);

  // Replaces the first record whose compare with `key` gives kSameItem by a
  // new one with the same key: the new record is appended pointing where the
  // old one pointed, then the one pointer that led to the old record (the
  // record before it, or *head) is turned to it. A failure before that leaves
  // the chain as it was (the appended bytes are cut off again), so the old
  // record is never lost. 1 (current = the new record; *head may have
  // changed), or -1 (no such record, a damaged chain, a failed write).
  [[nodiscard]] int Replace(int32_t* head, const uint8_t* key, const uint8_t* fixed,
                            std::string_view text);

  // Walks from offset `start` to the first record whose compare with `key`
  // gives kSameItem and reads it whole (fixed part into `fixed` when not null,
  // text into `text` when not null). Current and next both become that record,
  // so a following ReadNext returns it again. 1 or -1.
  [[nodiscard]] int Find(int32_t start, const uint8_t* key, uint8_t* fixed, std::string* text,
                         int32_t text_length = kWholeText);

  // Iteration: ReadFirst reads the record at `head` (current = head, next =
  // its next); ReadNext moves to the next record. -1 at the end, and for a
  // damaged record or a cycle (which also ends the walk). A text length of
  // kWholeText reads V bytes, any other value at most that many.
  [[nodiscard]] int ReadFirst(int32_t head, uint8_t* fixed, std::string* text,
                              int32_t text_length = kWholeText);
  [[nodiscard]] int ReadNext(uint8_t* fixed, std::string* text, int32_t text_length = kWholeText);

  // Re-reads the fixed part of the current record.
  [[nodiscard]] int ReadFixedAtCurrent(uint8_t* fixed);

  // The current record's offset, -1 when none.
  [[nodiscard]] int32_t Current() const { return current_; }

  // Whether the last walk (ReadFirst and its ReadNexts, or Find) ended at a
  // damaged record or a cycle rather than at the end of its chain, so that
  // a list can say it is incomplete instead of passing for whole.
  [[nodiscard]] bool walk_hit_damage() const { return walk_hit_damage_; }

  // Where a record of this kind with `text_length` bytes of text will be
  // written by the next Insert; -1 when it cannot be written.
  [[nodiscard]] int32_t NextRecordOffset(uint32_t text_length);

  [[nodiscard]] uint32_t key_size() const { return key_size_; }
  [[nodiscard]] uint32_t fixed_size() const { return fixed_size_; }

 private:
  struct Header {
    int32_t next = -1;
    uint32_t text_length = 0;
  };

  // Whether [offset, offset + length) lies behind the directory and inside
  // the file (the size seen last, refreshed once before saying no).
  [[nodiscard]] bool Inside(int64_t offset, int64_t length);
  // The `n` bytes at `offset`: in the file's cache when they are there, else
  // read into `buffer`. nullptr when they cannot be read.
  [[nodiscard]] const uint8_t* Bytes(int64_t offset, size_t n, std::vector<uint8_t>* buffer);
  // Reads the header and the key of the record at `offset`; stored_key() is its key.
  [[nodiscard]] bool ReadKey(int64_t offset, Header* header);
  [[nodiscard]] const uint8_t* stored_key() const { return key_at_ + kRecordHeaderSize; }
  // Reads the whole record at `offset`.
  [[nodiscard]] bool ReadRecord(int64_t offset, Header* header, uint8_t* fixed, std::string* text,
                                int32_t text_length);
  // The most records the file can hold: a longer walk is a cycle.
  [[nodiscard]] int64_t MaxRecords();
  // Appends a record at the end of the file; its offset, or -1.
  [[nodiscard]] int32_t Append(int32_t next, const uint8_t* fixed, std::string_view text);
  [[nodiscard]] bool WriteNext(int64_t offset, int32_t next);
  // Takes back a record Append put at `offset`, the end of the file.
  void Unappend(int32_t offset);
  // Marks the walk as ended at damage; returns -1.
  [[nodiscard]] int Damaged();

  ChainCompare compare_;
  uint32_t key_size_;
  uint32_t fixed_size_;
  File* file_ = nullptr;
  CachedFile* cached_ = nullptr;  // file_ when it is organiz.fl's cache
  int32_t current_ = -1;
  int32_t next_ = -1;
  int64_t file_size_ = 0;  // the size seen last
  int64_t steps_ = 0;      // records read since ReadFirst
  bool walk_hit_damage_ = false;
  std::vector<uint8_t> key_;       // header + key of the record read last, when not cached
  const uint8_t* key_at_ = nullptr;  // header + key of the record read last
  int64_t bound_size_ = -1;          // the file size the walk bound below is for
  int64_t bound_ = 0;                // records a file of bound_size_ can hold
  std::vector<uint8_t> buffer_;
};

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_CHAIN_LIST_H_
