// IndexFile: one B-tree index of a keyed file (layout in index_layout.h).
//
// Keys are fixed-width and compared with the index's KeyCompare. Duplicate
// keys are allowed unless an insertion asks to refuse them; a new duplicate
// joins the front of its run. Every change reads and writes whole 512-byte
// pages, one at a time; the header's fields live in memory while the file is
// open and reach the file when it is opened (open flag 1) and closed (open
// flag 0). Pages may be kept in a write-through cache: every page the engine
// changes is written to the file at once, so the file holds the same bytes
// with or without the cache.
//
// Damage: every page number, count and link read from the file is checked
// before it is followed. When a check or a read or write fails, the index
// records the damage and refuses every further operation, so it never writes
// on top of a damaged tree; its header is then left with open flag 1, and
// the next opening of the keyed file rebuilds it.
#ifndef TARVOK_KEYED_INDEX_FILE_H_
#define TARVOK_KEYED_INDEX_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "keyed/index_layout.h"
#include "keyed/index_node.h"
#include "keyed/index_page_cache.h"
#include "keyed/keyed_compare.h"
#include "platform/file.h"

namespace tarvok {

// Position in the walk of an index: slot i (1..n) is entry i of the leaf
// `page`; slot 0 is the separator whose RecordNumber sits in that leaf's p0.
// Page 0 is no position.
struct IndexCursor {
  uint32_t page = 0;
  int slot = 0;
};

enum class IndexOpenStatus {
  kOk,
  kNotFound,  // no such file
  kInUse,     // held by someone else
  kUnsound,   // the header does not describe this index or this file
  kUnclean,   // the header says the file was not closed (open flag 1)
  kError,     // the file could not be opened, read or written
};

enum class InsertKeyResult { kInserted, kRefused, kFailed };

class IndexFile {
 public:
  // Pages kept in the write-through cache by default (at most 16 MB a file).
  static constexpr size_t kDefaultCachePages = 32768;

  IndexFile(uint32_t key_length, KeyCompare compare, size_t cache_pages = kDefaultCachePages);
  ~IndexFile();
  IndexFile(const IndexFile&) = delete;
  IndexFile& operator=(const IndexFile&) = delete;

  // Writes a new, empty index file at `path`, replacing any old one.
  [[nodiscard]] static bool Create(FileSystem& fs, const std::string& path, uint32_t key_length);

  // Opens an existing file without sharing and checks its header against the
  // file and this index's key length; on kOk the header is written back with
  // open flag 1 and the cursor has no position. On any other status the file
  // is not open; `problem` (may be null) says what was wrong.
  [[nodiscard]] IndexOpenStatus Open(FileSystem& fs, const std::string& path, std::string* problem);
  // Writes the header with open flag 0 (not when the index is damaged) and
  // closes the file; false when the header could not be written.
  [[nodiscard]] bool Close();
  [[nodiscard]] bool is_open() const { return file_ != nullptr; }

  // Inserts (key, pointer). With `refuse`, an equal key already present
  // refuses the insertion and nothing changes. The cursor moves to the new
  // entry.
  [[nodiscard]] InsertKeyResult InsertKey(const uint8_t* key, uint32_t pointer, bool refuse);
  // Removes the entry with this key and RecordNumber: 1 removed, 0 no such
  // entry (nothing changed), -1 failed.
  [[nodiscard]] int DeleteKey(const uint8_t* key, uint32_t record);

  // The RecordNumber of the first entry equal to `key` in key order, with the
  // cursor on it; -1 when the key is absent, and then the cursor stands on
  // the first greater entry (no position when there is none).
  [[nodiscard]] int32_t Find(const uint8_t* key);
  // Cursor moves; each returns the pointer at the new position, or -1.
  [[nodiscard]] int32_t FirstEntry();
  [[nodiscard]] int32_t LastEntry();
  [[nodiscard]] int32_t NextEntry();
  [[nodiscard]] int32_t PrevEntry();
  [[nodiscard]] int32_t CurrentEntry();

  [[nodiscard]] IndexCursor cursor() const { return cursor_; }
  void set_cursor(IndexCursor cursor) { cursor_ = cursor; }

  [[nodiscard]] bool damaged() const { return damaged_; }
  // Marks the index damaged from outside (a change of several keys failed
  // part-way): it is used no more, and its header keeps the open flag, so the
  // next opening rebuilds it.
  void MarkDamaged(const std::string& what) { (void)Damage(what); }
  // What the damage is, for reports; empty when there is none.
  [[nodiscard]] const std::string& damage() const { return damage_; }

  [[nodiscard]] uint32_t key_length() const { return key_length_; }
  [[nodiscard]] KeyCompare compare() const { return compare_; }
  // The header as it stands in memory.
  [[nodiscard]] const IndexHeader& header() const { return header_; }

  // For the checker: reads a page straight from the file, bypassing the
  // cache; the file's size (-1 when unknown).
  [[nodiscard]] bool ReadPageFromFile(uint32_t page, uint8_t* out);
  [[nodiscard]] int64_t FileSize();

 private:
  struct Position {
    uint32_t leaf = 0;
    int slot = 0;
  };
  enum class SearchOutcome { kFound, kNotFound, kFailed };

  [[nodiscard]] bool Usable() const { return file_ != nullptr && !damaged_; }
  [[nodiscard]] bool Damage(const std::string& what);

  [[nodiscard]] bool ReadPage(uint32_t page, uint8_t* out);
  [[nodiscard]] bool WritePage(uint32_t page, const uint8_t* bytes);
  // Reads node `page` and checks its fields; a failure is damage.
  [[nodiscard]] bool LoadNode(uint32_t page, IndexNode* node);
  [[nodiscard]] bool LoadLeaf(uint32_t page, IndexNode* node);
  [[nodiscard]] bool StoreNode(uint32_t page, const IndexNode& node) {
    return WritePage(page, node.page());
  }
  [[nodiscard]] bool AllocatePage(uint32_t* page);
  // Clears `page` and pushes it onto the free chain.
  [[nodiscard]] bool FreePage(uint32_t page);
  [[nodiscard]] bool SetParent(uint32_t page, uint32_t parent);
  [[nodiscard]] bool SetLeft(uint32_t page, uint32_t left);

  // The first entry equal to `key` in walk order (kFound), or the insertion
  // point in a leaf, slot 1..n+1 (kNotFound); `leaf` receives the leaf the
  // position lies in.
  [[nodiscard]] SearchOutcome Search(const uint8_t* key, Position* position, IndexNode* leaf);
  // Moves back from an equal entry to the first equal one in walk order.
  [[nodiscard]] bool StepBack(const uint8_t* key, Position* position, IndexNode* leaf);
  // Moves forward through the entries equal to `key` to the one of `record`:
  // 1 found, 0 not among them, -1 failed.
  [[nodiscard]] int StepForwardTo(const uint8_t* key, uint32_t record, Position* position,
                                  IndexNode* leaf);
  [[nodiscard]] bool LeftmostLeaf(uint32_t page, uint32_t* leaf, IndexNode* node);
  // The inner node and entry holding the separator of `leaf` (its slot 0).
  [[nodiscard]] bool SeparatorOf(uint32_t leaf, const IndexNode& leaf_node, uint32_t* page,
                                 int* entry, IndexNode* node);
  // Compares `key` with the separator of `leaf`; false on failure.
  [[nodiscard]] bool CompareSeparator(const uint8_t* key, uint32_t leaf, const IndexNode& leaf_node,
                                      int* result);

  // Writes a node that took a new entry; when it overflows, passes keys to a
  // neighbour or splits it, going up the tree as far as needed.
  [[nodiscard]] bool InsertIntoNode(uint32_t page, IndexNode* node);
  // Evens out the keys of A and its right neighbour B (same parent) through
  // their separator; writes A, B and the parent.
  [[nodiscard]] bool Redistribute(uint32_t page_a, IndexNode* a, uint32_t page_b, IndexNode* b);
  // Moves the separator and all of B into its left neighbour A, takes the
  // separator out of the parent (which `parent` receives) and frees B.
  [[nodiscard]] bool Merge(uint32_t page_a, IndexNode* a, uint32_t page_b, IndexNode* b,
                           uint32_t* parent_page, IndexNode* parent);
  // Writes a leaf that lost an entry; merges or evens out nodes left with too
  // few keys, going up the tree, and shrinks the root when it is emptied.
  [[nodiscard]] bool Rebalance(uint32_t page, IndexNode* node);
  [[nodiscard]] int32_t PointerResult(uint32_t pointer) const {
    return static_cast<int32_t>(pointer);
  }

  uint32_t key_length_;
  KeyCompare compare_;
  IndexPageCache cache_;
  std::unique_ptr<File> file_;
  IndexHeader header_;
  IndexCursor cursor_;
  bool damaged_ = false;
  std::string damage_;
};

}  // namespace tarvok

#endif  // TARVOK_KEYED_INDEX_FILE_H_
