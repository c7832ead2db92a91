/*
 * Keeps a B-tree of fixed-length keys, each with a 32-bit record pointer, in a file of fixed-size
 * pages whose page 0 is the header. Each key is stored once. A leaf's slot 0 holds the record for
 * the separator key above that leaf, so the walk runs through a leaf's slots 1..n, then the next
 * leaf's slot 0, then its slots 1..n. Open checks the header and sets its open flag, and Close
 * clears the flag again unless damage was seen. Every node read passes through ReadPage and
 * LoadNode, which check bounds and links, and Damage keeps the first failure. A cursor of leaf
 * page and slot is moved by the entry methods and kept on its entry through splits,
 * redistribution, merges and freeing, while header changes stay in memory until Close writes them.
 */
#include "keyed/index_file.h"

#include <cstring>

#include "common/format.h"
#include "keyed/empty_record_list.h"

namespace tarvok {

// key_length_ is checked against the header of each file opened later; Open refuses a file whose
// key length or keys per node differ from it.
IndexFile::IndexFile(uint32_t key_length, KeyCompare compare, size_t cache_pages)
    : key_length_(key_length), compare_(compare), cache_(cache_pages) {}

IndexFile::~IndexFile() { (void)Close(); }  // a destructor has no one to tell

// Replaces any file at path with a single header page for an empty tree, zero-filled past the
// header. The whole page is written because Open refuses a file shorter than one page.
bool IndexFile::Create(FileSystem& fs, const std::string& path, uint32_t key_length) {
  OpenResult opened = fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
  if (opened.status != OpenStatus::kOk) return false;
  uint8_t page0[kIndexPageSize] = {};
  IndexHeader::Empty(key_length).EncodeTo(page0);
  return opened.file->WriteAt(0, page0, sizeof(page0));
}

// Runs the header checks in order and returns at the first one that fails, with a short reason in
// problem. Only after all of them pass is the flag set to 1 on disk and the file adopted, so a
// failed Open leaves this object with no file.
IndexOpenStatus IndexFile::Open(FileSystem& fs, const std::string& path, std::string* problem) {
  (void)Close();  // a file open before is done with, whatever its header says
  std::string ignored;
  if (problem == nullptr) problem = &ignored;
  problem->clear();
  OpenResult opened = OpenWaiting(fs, path, Access::kReadWrite, Share::kNone,
                                  Disposition::kOpenExisting, kKeyedCloseWaitMilliseconds);
  switch (opened.status) {
    case OpenStatus::kOk:
      break;
    case OpenStatus::kNotFound:
      *problem = "missing";
      return IndexOpenStatus::kNotFound;
    case OpenStatus::kSharingViolation:
      *problem = "in use";
      return IndexOpenStatus::kInUse;
    default:
      *problem = "cannot be opened";
      return IndexOpenStatus::kError;
  }
  int64_t size = opened.file->Size();
  uint8_t bytes[kIndexHeaderSize];
  if (size < 0) {
    *problem = "cannot be read";
    return IndexOpenStatus::kError;
  }
  // A file shorter than one page, or one whose header bytes cannot be read, is reported as too
  // short.
  if (static_cast<uint64_t>(size) < kIndexPageSize ||
      !opened.file->ReadAt(0, bytes, sizeof(bytes))) {
    *problem = Format("is %lld bytes, shorter than its header page", static_cast<long long>(size));
    return IndexOpenStatus::kUnsound;
  }
  IndexHeader header;
  header.DecodeFrom(bytes);
  // Computed in 64 bits so that a large page count cannot wrap. With next_page 3, for example, the
  // file must be exactly 3 pages long.
  uint64_t expected_size = static_cast<uint64_t>(header.next_page) * kIndexPageSize;
  if (header.key_length != key_length_ || header.max_keys != IndexMaxKeys(key_length_)) {
    *problem = Format("header gives key length %u and %u keys a node, not %u and %u",
                      header.key_length, header.max_keys, key_length_, IndexMaxKeys(key_length_));
    return IndexOpenStatus::kUnsound;
  }
  // next_page also counts the header page, so zero can never be right.
  if (header.next_page == 0 || expected_size != static_cast<uint64_t>(size)) {
    *problem = Format("header counts %u pages but the file is %lld bytes", header.next_page,
                      static_cast<long long>(size));
    return IndexOpenStatus::kUnsound;
  }
  // Zero in any of these fields means none; any other value must name a page inside the file.
  if (header.root >= header.next_page || header.free_page >= header.next_page ||
      header.first_leaf >= header.next_page || header.last_leaf >= header.next_page) {
    *problem = "header points past the end of the file";
    return IndexOpenStatus::kUnsound;
  }
  // An empty tree has root, first leaf and last leaf all zero, and a non-empty tree has all three
  // set.
  if ((header.root == 0) != (header.first_leaf == 0) ||
      (header.root == 0) != (header.last_leaf == 0)) {
    *problem = "header's root and first and last leaves disagree";
    return IndexOpenStatus::kUnsound;
  }
  // A set flag means an earlier session never reached Close, or reached it after damage. Such a
  // file is returned as unclean and is left untouched.
  if (header.open_flag != 0) {
    *problem = "was not closed cleanly";
    return IndexOpenStatus::kUnclean;
  }
  // The flag goes to disk before the file is adopted, so any session that stops before Close
  // leaves the file marked open.
  header.open_flag = 1;
  header.EncodeTo(bytes);
  if (!opened.file->WriteAt(0, bytes, sizeof(bytes))) {
    *problem = "cannot be written";
    return IndexOpenStatus::kError;
  }
  file_ = std::move(opened.file);
  header_ = header;
  cursor_ = IndexCursor{};
  damaged_ = false;
  damage_.clear();
  cache_.Clear();
  return IndexOpenStatus::kOk;
}

// Writes the header with its open flag cleared, together with the root, leaf ends, free chain and
// page count kept in memory since Open. After damage nothing is written, so the flag stays set and
// the next Open reports the file as unclean. Returns true when no file was open.
bool IndexFile::Close() {
  if (file_ == nullptr) return true;
  bool ok = true;
  if (!damaged_) {
    header_.open_flag = 0;
    uint8_t bytes[kIndexHeaderSize];
    header_.EncodeTo(bytes);
    ok = file_->WriteAt(0, bytes, sizeof(bytes));
  }
  file_.reset();
  cache_.Clear();
  cursor_ = IndexCursor{};
  return ok;
}

// Keeps only the first description and always returns false, so a failing step can end with return
// Damage(...).
bool IndexFile::Damage(const std::string& what) {
  if (!damaged_) {
    damaged_ = true;
    damage_ = what;
  }
  return false;
}

bool IndexFile::ReadPageFromFile(uint32_t page, uint8_t* out) {
  if (file_ == nullptr) return false;
  return file_->ReadAt(static_cast<uint64_t>(page) * kIndexPageSize, out, kIndexPageSize);
}

int64_t IndexFile::FileSize() { return file_ == nullptr ? -1 : file_->Size(); }

// ---------------------------------------------------------------------------
// Pages

bool IndexFile::ReadPage(uint32_t page, uint8_t* out) {
  // Page 0 is the header and is never read as a node, and any link at or past the page count is
  // damage. A page read from the file goes into the cache, so later reads of it are copies.
  if (page == 0 || page >= header_.next_page) {
    return Damage(
        Format("a link points to page %u, outside the file's %u pages", page, header_.next_page));
  }
  if (const uint8_t* cached = cache_.Find(page)) {
    std::memcpy(out, cached, kIndexPageSize);
    return true;
  }
  if (!ReadPageFromFile(page, out)) return Damage(Format("page %u cannot be read", page));
  cache_.Put(page, out);
  return true;
}

bool IndexFile::WritePage(uint32_t page, const uint8_t* bytes) {
  if (page == 0 || page >= header_.next_page) {
    return Damage(Format("refused a write to page %u", page));
  }
  // On a failed write the cached copy is dropped, so the cache does not go on serving bytes the
  // file may not hold.
  if (!file_->WriteAt(static_cast<uint64_t>(page) * kIndexPageSize, bytes, kIndexPageSize)) {
    cache_.Drop(page);
    return Damage(Format("page %u cannot be written", page));
  }
  cache_.Put(page, bytes);
  return true;
}

// Checks a node before any of its links are followed. It checks the kind, a key count between 1
// and max_keys, parent and neighbour links inside the file (0 allowed), and for inner nodes each
// of the n + 1 child links: nonzero, inside the file and not the page itself.
bool IndexFile::LoadNode(uint32_t page, IndexNode* node) {
  if (!ReadPage(page, node->page())) return false;
  uint32_t kind = node->kind();
  int n = node->count();
  if (kind != kIndexLeaf && kind != kIndexInner) {
    return Damage(Format("page %u has node kind %u", page, kind));
  }
  if (n < 1 || n > static_cast<int>(header_.max_keys)) {
    return Damage(Format("page %u holds %d keys", page, n));
  }
  uint32_t limit = header_.next_page;
  if (node->parent() >= limit || node->left() >= limit || node->right() >= limit) {
    return Damage(Format("page %u links outside the file", page));
  }
  if (kind == kIndexInner) {
    for (int i = 0; i <= n; ++i) {
      uint32_t child = node->pointer(i);
      if (child == 0 || child >= limit || child == page) {
        return Damage(Format("page %u has a child link to page %u", page, child));
      }
    }
  }
  return true;
}

bool IndexFile::LoadLeaf(uint32_t page, IndexNode* node) {
  if (!LoadNode(page, node)) return false;
  if (!node->is_leaf()) return Damage(Format("page %u should be a leaf", page));
  return true;
}

// Takes the head of the free chain when there is one, else hands out the next page number. A free
// page keeps its next link at the parent offset. It must pass IsClearedFreePage, and its link must
// lie inside the file and not point at the page itself. A page taken from the count has no bytes
// in the file until it is stored.
bool IndexFile::AllocatePage(uint32_t* page) {
  if (header_.free_page != 0) {
    uint32_t p = header_.free_page;
    uint8_t bytes[kIndexPageSize];
    if (!ReadPage(p, bytes)) return false;
    if (!IsClearedFreePage(bytes))
      return Damage(Format("page %u on the free chain is not free", p));
    uint32_t link = DecodeFixed32(bytes + IndexNodeLayout::kParentOffset);
    if (link >= header_.next_page || link == p) {
      return Damage(Format("free page %u links to page %u", p, link));
    }
    header_.free_page = link;
    *page = p;
    return true;
  }
  // Page numbers stop at 1 << 23; reaching that cap is recorded as damage.
  if (header_.next_page >= (1u << 23)) return Damage("the index file is full");
  *page = header_.next_page++;
  return true;
}

// Zero-fills the page, puts the old chain head at the parent offset, and writes it. Only after the
// write succeeds does the page become the head, so a failed write leaves the chain as it was. A
// cursor on the freed page is cleared.
bool IndexFile::FreePage(uint32_t page) {
  uint8_t bytes[kIndexPageSize] = {};
  EncodeFixed32(bytes + IndexNodeLayout::kParentOffset, header_.free_page);
  if (!WritePage(page, bytes)) return false;
  header_.free_page = page;
  if (cursor_.page == page) cursor_ = IndexCursor{};
  return true;
}

// Both setters rewrite the whole node, so the target must pass LoadNode; a bad child or neighbour
// link makes the caller fail.
bool IndexFile::SetParent(uint32_t page, uint32_t parent) {
  IndexNode node(key_length_);
  if (!LoadNode(page, &node)) return false;
  node.set_parent(parent);
  return StoreNode(page, node);
}

bool IndexFile::SetLeft(uint32_t page, uint32_t left) {
  IndexNode node(key_length_);
  if (!LoadNode(page, &node)) return false;
  node.set_left(left);
  return StoreNode(page, node);
}

// ---------------------------------------------------------------------------
// Search and the walk

bool IndexFile::LeftmostLeaf(uint32_t page, uint32_t* leaf, IndexNode* node) {
  // Follows pointer 0 down from page. The depth bound ends the walk on a cycle of child links, and
  // node is left holding the leaf found.
  for (int depth = 0; depth < kIndexMaxDepth; ++depth) {
    if (!LoadNode(page, node)) return false;
    if (node->is_leaf()) {
      *leaf = page;
      return true;
    }
    page = node->pointer(0);
  }
  return Damage("the tree is deeper than any sound tree");
}

// Climbs from the leaf while the child is its parent's pointer 0. The first ancestor that holds
// the child at pointer j ≥ 1 has key j as the separator whose record the leaf keeps in slot 0.
// Example: a leaf at pointer 0 of page 7, with page 7 at pointer 2 of the root, gives the root's
// key 2. Climbing to the root through pointer 0 only means the leaf is the first leaf, which has
// no separator.
bool IndexFile::SeparatorOf(uint32_t leaf, const IndexNode& leaf_node, uint32_t* page, int* entry,
                            IndexNode* node) {
  uint32_t child = leaf;
  uint32_t parent = leaf_node.parent();
  for (int depth = 0; depth < kIndexMaxDepth; ++depth) {
    if (parent == 0) return Damage(Format("leaf %u has no separator", leaf));
    if (!LoadNode(parent, node)) return false;
    int j = node->FindPointer(child);
    if (j < 0 || node->is_leaf()) {
      return Damage(Format("page %u is not a child of its parent %u", child, parent));
    }
    if (j >= 1) {
      *page = parent;
      *entry = j;
      return true;
    }
    child = parent;
    parent = node->parent();
  }
  return Damage("the tree is deeper than any sound tree");
}

bool IndexFile::CompareSeparator(const uint8_t* key, uint32_t leaf, const IndexNode& leaf_node,
                                 int* result) {
  // Uses its own node buffer so the caller's leaf stays loaded.
  IndexNode holder(key_length_);
  uint32_t page;
  int entry;
  if (!SeparatorOf(leaf, leaf_node, &page, &entry, &holder)) return false;
  *result = compare_(key, holder.key(entry), key_length_);
  return true;
}

// In each node, i becomes the first slot whose key is not below the search key, or n + 1 when all
// are below. An equal key in a leaf is slot i. An equal key in an inner node has its record in
// slot 0 of the leftmost leaf under pointer i. In both cases StepBack then moves to the first
// equal entry in walk order. Otherwise the search goes down pointer i - 1; for keys 10, 20, 30 and
// 25 that is pointer 2. At a leaf, position becomes the insertion point. Inner nodes are loaded
// into leaf too.
IndexFile::SearchOutcome IndexFile::Search(const uint8_t* key, Position* position,
                                           IndexNode* leaf) {
  uint32_t page = header_.root;
  for (int depth = 0; depth < kIndexMaxDepth; ++depth) {
    if (!LoadNode(page, leaf)) return SearchOutcome::kFailed;
    int n = leaf->count();
    int i = 1;
    int c = 1;
    for (; i <= n; ++i) {
      c = compare_(key, leaf->key(i), key_length_);
      if (c <= 0) break;
    }
    if (i <= n && c == 0) {
      if (leaf->is_leaf()) {
        *position = {page, i};
      } else {
        uint32_t first;
        if (!LeftmostLeaf(leaf->pointer(i), &first, leaf)) return SearchOutcome::kFailed;
        *position = {first, 0};
      }
      return StepBack(key, position, leaf) ? SearchOutcome::kFound : SearchOutcome::kFailed;
    }
    if (leaf->is_leaf()) {
      *position = {page, i};
      return SearchOutcome::kNotFound;
    }
    page = leaf->pointer(i - 1);
  }
  (void)Damage("the tree is deeper than any sound tree");
  return SearchOutcome::kFailed;
}

// Moves back over equal keys one entry at a time in walk order. Within a leaf it goes from slot 1
// to slot 0 when the separator is equal, and from slot 0 to the left leaf's last slot. The limit
// of pages times max_keys + 1 steps is above the number of slots the file can hold, so passing it
// means the leaf links loop.
bool IndexFile::StepBack(const uint8_t* key, Position* position, IndexNode* leaf) {
  IndexNode before(key_length_);
  uint64_t limit = static_cast<uint64_t>(header_.next_page) * (header_.max_keys + 1);
  for (uint64_t steps = 0; steps <= limit; ++steps) {
    if (position->slot > 1) {
      if (compare_(key, leaf->key(position->slot - 1), key_length_) != 0) return true;
      --position->slot;
    } else if (leaf->left() == 0) {
      return true;  // the first leaf: nothing comes before its entry 1
    } else if (position->slot == 1) {
      int c;
      if (!CompareSeparator(key, position->leaf, *leaf, &c)) return false;
      if (c != 0) return true;
      position->slot = 0;
    } else {
      uint32_t left = leaf->left();
      if (!LoadLeaf(left, &before)) return false;
      if (compare_(key, before.key(before.count()), key_length_) != 0) return true;
      *position = {left, before.count()};
      *leaf = before;
    }
  }
  return Damage("the leaves are linked in a loop");
}

// Returns 1 with position on the entry whose pointer is record, 0 when the run of equal keys ends
// first, and -1 on damage. Crossing into the right leaf lands on slot 0, whose key is the
// separator, so that key is compared before the slot's pointer is checked on the next pass.
int IndexFile::StepForwardTo(const uint8_t* key, uint32_t record, Position* position,
                             IndexNode* leaf) {
  uint64_t limit = static_cast<uint64_t>(header_.next_page) * (header_.max_keys + 1);
  for (uint64_t steps = 0; steps <= limit; ++steps) {
    if (position->slot > leaf->count()) {
      (void)Damage("a walk position is past its leaf");
      return -1;
    }
    if (leaf->pointer(position->slot) == record) return 1;
    if (position->slot < leaf->count()) {
      ++position->slot;
      if (compare_(key, leaf->key(position->slot), key_length_) != 0) return 0;
      continue;
    }
    uint32_t right = leaf->right();
    if (right == 0) return 0;
    if (!LoadLeaf(right, leaf)) return -1;
    *position = {right, 0};
    int c;
    if (!CompareSeparator(key, right, *leaf, &c)) return -1;
    if (c != 0) return 0;
  }
  (void)Damage("the leaves are linked in a loop");
  return -1;
}

// Returns the record of the first entry equal to key and puts the cursor on it. With no equal
// entry, the cursor goes to the insertion slot. When the key is above the whole leaf, it goes to
// slot 0 of the right leaf, and at the end of the walk it is cleared.
int32_t IndexFile::Find(const uint8_t* key) {
  if (!Usable()) return -1;
  if (header_.root == 0) {
    cursor_ = IndexCursor{};
    return -1;
  }
  Position position;
  IndexNode leaf(key_length_);
  SearchOutcome outcome = Search(key, &position, &leaf);
  if (outcome == SearchOutcome::kFailed) return -1;
  if (outcome == SearchOutcome::kFound) {
    cursor_ = {position.leaf, position.slot};
    return PointerResult(leaf.pointer(position.slot));
  }
  if (position.slot <= leaf.count()) {
    cursor_ = {position.leaf, position.slot};
  } else if (leaf.right() != 0) {
    cursor_ = {leaf.right(), 0};
  } else {
    cursor_ = IndexCursor{};
  }
  return -1;
}

// The first leaf has no separator above it, so the walk starts at its slot 1, not slot 0.
int32_t IndexFile::FirstEntry() {
  if (!Usable()) return -1;
  if (header_.first_leaf == 0) {
    cursor_ = IndexCursor{};
    return -1;
  }
  IndexNode leaf(key_length_);
  if (!LoadLeaf(header_.first_leaf, &leaf)) return -1;
  cursor_ = {header_.first_leaf, 1};
  return PointerResult(leaf.pointer(1));
}

int32_t IndexFile::LastEntry() {
  if (!Usable()) return -1;
  if (header_.last_leaf == 0) {
    cursor_ = IndexCursor{};
    return -1;
  }
  IndexNode leaf(key_length_);
  if (!LoadLeaf(header_.last_leaf, &leaf)) return -1;
  cursor_ = {header_.last_leaf, leaf.count()};
  return PointerResult(leaf.pointer(leaf.count()));
}

// The cursor's slot must lie in 0..count of its leaf; otherwise -1 is returned instead of reading
// a slot the leaf no longer has.
int32_t IndexFile::CurrentEntry() {
  if (!Usable() || cursor_.page == 0) return -1;
  IndexNode leaf(key_length_);
  if (!LoadLeaf(cursor_.page, &leaf)) return -1;
  if (cursor_.slot < 0 || cursor_.slot > leaf.count()) return -1;
  return PointerResult(leaf.pointer(cursor_.slot));
}

// With no cursor the walk starts over at the first entry. After a leaf's last slot, the next entry
// is slot 0 of the right leaf, whose key is the separator between the two leaves.
int32_t IndexFile::NextEntry() {
  if (!Usable()) return -1;
  if (cursor_.page == 0) return FirstEntry();
  IndexNode leaf(key_length_);
  if (!LoadLeaf(cursor_.page, &leaf)) return -1;
  if (cursor_.slot > leaf.count()) return -1;
  if (cursor_.slot < leaf.count()) {
    ++cursor_.slot;
    return PointerResult(leaf.pointer(cursor_.slot));
  }
  uint32_t right = leaf.right();
  if (right == 0) return -1;
  if (!LoadLeaf(right, &leaf)) return -1;
  cursor_ = {right, 0};
  return PointerResult(leaf.pointer(0));
}

// Mirrors NextEntry: with no cursor it starts at the last entry, and from slot 0 it steps to the
// last slot of the left leaf.
int32_t IndexFile::PrevEntry() {
  if (!Usable()) return -1;
  if (cursor_.page == 0) return LastEntry();
  IndexNode leaf(key_length_);
  if (!LoadLeaf(cursor_.page, &leaf)) return -1;
  if (cursor_.slot > leaf.count()) return -1;
  if (cursor_.slot > 0) {
    --cursor_.slot;
    return PointerResult(leaf.pointer(cursor_.slot));
  }
  uint32_t left = leaf.left();
  if (left == 0) return -1;
  if (!LoadLeaf(left, &leaf)) return -1;
  cursor_ = {left, leaf.count()};
  return PointerResult(leaf.pointer(cursor_.slot));
}

// ---------------------------------------------------------------------------
// Insertion

InsertKeyResult IndexFile::InsertKey(const uint8_t* key, uint32_t pointer, bool refuse) {
  // Returns kRefused, with nothing changed, when refuse is set and an equal key exists. An empty
  // tree gets a single root leaf that is also the first and last leaf. Otherwise the entry goes
  // into the leaf at the search position, the cursor is put on it, and InsertIntoNode stores the
  // leaf and handles any overflow.
  if (!Usable()) return InsertKeyResult::kFailed;
  IndexNode node(key_length_);
  if (header_.root == 0) {
    uint32_t page;
    if (!AllocatePage(&page)) return InsertKeyResult::kFailed;
    node.set_kind(kIndexLeaf);
    node.AppendEntry(key, pointer);
    if (!StoreNode(page, node)) return InsertKeyResult::kFailed;
    header_.root = header_.first_leaf = header_.last_leaf = page;
    cursor_ = {page, 1};
    return InsertKeyResult::kInserted;
  }
  Position position;
  SearchOutcome outcome = Search(key, &position, &node);
  if (outcome == SearchOutcome::kFailed) return InsertKeyResult::kFailed;
  if (outcome == SearchOutcome::kFound) {
    if (refuse) return InsertKeyResult::kRefused;
    // Before the first equal key; after it when that key is a separator.
    if (position.slot == 0) position.slot = 1;
  }
  // Slot count + 1 appends after the last key; any slot outside 1..count + 1 is refused as damage.
  if (position.slot < 1 || position.slot > node.count() + 1) {
    (void)Damage("an insertion point is past its leaf");
    return InsertKeyResult::kFailed;
  }
  node.InsertEntry(position.slot, key, pointer);
  cursor_ = {position.leaf, position.slot};
  return InsertIntoNode(position.leaf, &node) ? InsertKeyResult::kInserted
                                              : InsertKeyResult::kFailed;
}

// node arrives at most one entry over max_keys. While it overflows, it first passes keys to a
// neighbour with room under the same parent, else splits and carries the median up, then repeats
// at the parent. Neighbours under another parent are skipped because Redistribute works only on
// two adjacent children of one parent.
bool IndexFile::InsertIntoNode(uint32_t page, IndexNode* node) {
  const int max_keys = static_cast<int>(header_.max_keys);
  IndexNode other(key_length_);
  IndexNode right(key_length_);
  std::vector<uint8_t> median(key_length_);
  for (int depth = 0; depth < kIndexMaxDepth; ++depth) {
    if (node->count() <= max_keys) return StoreNode(page, *node);

    // Overflow: first try to pass keys to a neighbour under the same parent.
    if (node->left() != 0) {
      uint32_t left = node->left();
      if (!LoadNode(left, &other)) return false;
      // The neighbour must hold fewer than max_keys. Example with max_keys 4: an overflowing 5 and
      // a neighbour's 3 even out to 4 and 4.
      if (other.parent() == node->parent() && other.count() < max_keys) {
        return Redistribute(left, &other, page, node);
      }
    }
    if (node->right() != 0) {
      uint32_t next = node->right();
      if (!LoadNode(next, &other)) return false;
      if (other.parent() == node->parent() && other.count() < max_keys) {
        return Redistribute(page, node, next, &other);
      }
    }

    // Split: this node keeps k entries, entry k + 1 moves up, the new right
    // node takes the rest with the median's pointer as its p0.
    uint32_t new_page;
    if (!AllocatePage(&new_page)) return false;
    // Example: max_keys 4 and 5 keys give k = 2. This node keeps keys 1 and 2, key 3 goes up, and
    // the right node takes pointer 3 as p0 with keys 4 and 5. For a leaf, that p0 is the median's
    // record, now in slot 0 of the right leaf under its separator.
    const int k = (max_keys + 1) / 2;
    const bool leaf = node->is_leaf();
    right.Clear();
    right.set_kind(node->kind());
    right.set_pointer(0, node->pointer(k + 1));
    for (int i = k + 2; i <= max_keys + 1; ++i) right.AppendEntry(node->key(i), node->pointer(i));
    std::memcpy(median.data(), node->key(k + 1), key_length_);
    uint32_t old_right = node->right();
    right.set_left(page);
    right.set_right(old_right);
    if (old_right != 0 && !SetLeft(old_right, new_page)) return false;
    node->set_right(new_page);
    node->Truncate(k);
    if (leaf && header_.last_leaf == page) header_.last_leaf = new_page;
    // Children moved to the new node must name it as their parent, or later climbs and sibling
    // checks would treat them as misplaced.
    if (!leaf) {
      for (int i = 0; i <= right.count(); ++i) {
        if (!SetParent(right.pointer(i), new_page)) return false;
      }
    }
    // A cursor past slot k follows its entry: in the example, slot 3 becomes slot 0 of the new
    // leaf and slot 5 becomes slot 2.
    if (leaf && cursor_.page == page && cursor_.slot > k) {
      cursor_ = {new_page, cursor_.slot - (k + 1)};
    }
    uint32_t parent = node->parent();
    uint32_t new_root = 0;
    // A split root gets a new page as parent before either half is stored, so both halves are
    // written with the right parent link.
    if (parent == 0) {
      if (!AllocatePage(&new_root)) return false;
      node->set_parent(new_root);
      right.set_parent(new_root);
    } else {
      right.set_parent(parent);
    }
    if (!StoreNode(new_page, right) || !StoreNode(page, *node)) return false;
    // The new root has this page as pointer 0 and the median leading to the new page, so the tree
    // grows by one level.
    if (new_root != 0) {
      other.Clear();
      other.set_kind(kIndexInner);
      other.set_pointer(0, page);
      other.AppendEntry(median.data(), new_page);
      if (!StoreNode(new_root, other)) return false;
      header_.root = new_root;
      return true;
    }
    // Put (median, new page) into the parent just after the pointer to this
    // node, and go on with the parent.
    if (!LoadNode(parent, &other)) return false;
    int j = other.FindPointer(page);
    if (j < 0 || other.is_leaf()) {
      return Damage(Format("page %u is not a child of its parent %u", page, parent));
    }
    // The median goes in just after this node's pointer, so the new page sits to its right. The
    // parent, which may now overflow, is the next node to check.
    other.InsertEntry(j + 1, median.data(), new_page);
    *node = other;
    page = parent;
  }
  return Damage("the tree is deeper than any sound tree");
}

// Evens out two neighbours under one parent, a on the left, by rotating entries through the
// parent's separator, then stores parent, a and b. Afterwards a holds (na + nb) / 2 keys and b the
// rest. Moved children get their new parent, and the cursor stays on its entry.
bool IndexFile::Redistribute(uint32_t page_a, IndexNode* a, uint32_t page_b, IndexNode* b) {
  uint32_t parent_page = a->parent();
  IndexNode parent(key_length_);
  if (!LoadNode(parent_page, &parent)) return false;
  int j = parent.FindPointer(page_a);
  if (j < 0 || j + 1 > parent.count() || parent.pointer(j + 1) != page_b || parent.is_leaf()) {
    return Damage(
        Format("pages %u and %u are not neighbours under page %u", page_a, page_b, parent_page));
  }
  const bool leaf = a->is_leaf();
  const int na = a->count();
  const int nb = b->count();
  const int target = (na + nb) / 2;
  // The cursor's place in the run A, separator, B.
  int cursor_index = -1;
  // Run positions: a's slot s is s, the separator is na + 1 (b's slot 0), and b's slot s is na + 1
  // + s. Slot 0 of a belongs to the separator before a, which does not move, so a cursor there
  // stays where it is.
  if (leaf && cursor_.page == page_a && cursor_.slot >= 1) cursor_index = cursor_.slot;
  if (leaf && cursor_.page == page_b) cursor_index = na + 1 + cursor_.slot;

  // Copied because parent.set_key below overwrites it.
  std::vector<uint8_t> separator(parent.key(j + 1), parent.key(j + 1) + key_length_);
  std::vector<uint32_t> moved;
  uint32_t moved_to = 0;
  if (na < target) {
    // Leftwards: the separator with B's p0 goes to the end of A, then B's
    // leading entries; B's next key becomes the separator.
    int m = target - na;
    // Example: na 1, nb 5 give target 3 and m 2. a gains the separator with b's p0, plus b's key
    // 1. b's key 2 goes up and its pointer 2 becomes b's p0, so each side ends with 3 keys.
    a->AppendEntry(separator.data(), b->pointer(0));
    moved.push_back(b->pointer(0));
    for (int i = 1; i < m; ++i) {
      a->AppendEntry(b->key(i), b->pointer(i));
      moved.push_back(b->pointer(i));
    }
    parent.set_key(j + 1, b->key(m));
    b->set_pointer(0, b->pointer(m));
    b->RemoveFront(m);
    moved_to = page_a;
  } else if (na > target) {
    // Rightwards, the mirror image.
    int m = na - target;
    // Example: na 5, nb 1 give target 3 and m 2. b opens two front slots and takes a's key 5 in
    // slot 1 and the old separator, with b's old p0, in slot 2. a's pointer 4 becomes b's p0, a's
    // key 4 goes up, and a keeps 3 keys.
    b->OpenFront(m);
    b->set_key(m, separator.data());
    b->set_pointer(m, b->pointer(0));
    for (int i = 1; i < m; ++i) {
      int from = na - m + 1 + i;
      b->set_key(i, a->key(from));
      b->set_pointer(i, a->pointer(from));
      moved.push_back(a->pointer(from));
    }
    b->set_pointer(0, a->pointer(na - m + 1));
    moved.push_back(a->pointer(na - m + 1));
    parent.set_key(j + 1, a->key(na - m + 1));
    a->Truncate(na - m);
    moved_to = page_b;
  }
  if (!leaf) {
    for (uint32_t child : moved) {
      if (!SetParent(child, moved_to)) return false;
    }
  }
  // Maps run positions back: with a now holding 3 keys, position 4 is b's slot 0 and position 6 is
  // b's slot 2.
  if (cursor_index >= 1) {
    int na_now = a->count();
    if (cursor_index <= na_now) {
      cursor_ = {page_a, cursor_index};
    } else if (cursor_index == na_now + 1) {
      cursor_ = {page_b, 0};
    } else {
      cursor_ = {page_b, cursor_index - na_now - 1};
    }
  }
  return StoreNode(parent_page, parent) && StoreNode(page_a, *a) && StoreNode(page_b, *b);
}

// ---------------------------------------------------------------------------
// Deletion

int IndexFile::DeleteKey(const uint8_t* key, uint32_t record) {
  // Returns 1 when the entry for key and record was removed, 0 when there is none, and -1 on
  // damage. Search lands on the first equal entry, and StepForwardTo walks the equal run to the
  // entry for record.
  if (!Usable()) return -1;
  if (header_.root == 0) return 0;
  Position position;
  IndexNode leaf(key_length_);
  SearchOutcome outcome = Search(key, &position, &leaf);
  if (outcome == SearchOutcome::kFailed) return -1;
  if (outcome == SearchOutcome::kNotFound) return 0;
  // Step forward through the equal keys to the entry of this record.
  int found = StepForwardTo(key, record, &position, &leaf);
  if (found != 1) return found;

  int slot = position.slot;
  if (slot == 0) {
    // A separator: the first key of the leftmost leaf of its right subtree
    // takes its place, and that entry leaves the leaf.
    IndexNode holder(key_length_);
    uint32_t holder_page;
    int entry;
    if (!SeparatorOf(position.leaf, leaf, &holder_page, &entry, &holder)) return -1;
    // Example: a leaf holds slot 0 (key S in the separator), 40 and 50. Deleting slot 0 makes 40
    // the separator, moves 40's record into slot 0 and removes slot 1, which leaves 50.
    holder.set_key(entry, leaf.key(1));
    if (!StoreNode(holder_page, holder)) return -1;
    leaf.set_pointer(0, leaf.pointer(1));
    slot = 1;
  }
  leaf.RemoveEntry(slot);
  // The cursor goes to the entry before the removed one, so NextEntry continues with the entry
  // that followed it.
  cursor_ = {position.leaf, slot - 1};
  return Rebalance(position.leaf, &leaf) ? 1 : -1;
}

// Stores node after fixing underflow. While a non-root node holds max_keys / 2 keys or fewer, it
// merges with its right neighbour under the same parent when both key counts plus the separator
// fit. Failing that, it merges with or takes keys from its left neighbour, and as a last resort
// takes keys from the right one. A merge removes a key from the parent, so the loop goes on with
// the parent. Example with max_keys 4: a node of 2 keys beside a right neighbour of 1 key merges
// into 4 keys.
bool IndexFile::Rebalance(uint32_t page, IndexNode* node) {
  const int max_keys = static_cast<int>(header_.max_keys);
  IndexNode sibling(key_length_);
  IndexNode parent(key_length_);
  for (int depth = 0;
       depth < kIndexMaxDepth && node->count() <= max_keys / 2 && page != header_.root; ++depth) {
    uint32_t right = node->right();
    uint32_t left = node->left();
    if (right != 0) {
      if (!LoadNode(right, &sibling)) return false;
      if (sibling.parent() == node->parent() && node->count() + sibling.count() < max_keys) {
        uint32_t parent_page;
        if (!Merge(page, node, right, &sibling, &parent_page, &parent)) return false;
        *node = parent;
        page = parent_page;
        continue;
      }
    }
    if (left != 0) {
      if (!LoadNode(left, &sibling)) return false;
      if (sibling.parent() == node->parent()) {
        if (node->count() + sibling.count() >= max_keys) {
          return Redistribute(left, &sibling, page, node);
        }
        uint32_t parent_page;
        if (!Merge(left, &sibling, page, node, &parent_page, &parent)) return false;
        *node = parent;
        page = parent_page;
        continue;
      }
    }
    if (right == 0) return Damage(Format("page %u has no neighbour under its parent", page));
    if (!LoadNode(right, &sibling)) return false;
    if (sibling.parent() != node->parent()) {
      return Damage(Format("page %u has no neighbour under its parent", page));
    }
    return Redistribute(page, node, right, &sibling);
  }
  // A root emptied by a merge has its one remaining child in pointer 0, and that child becomes the
  // root; Merge has already cleared the child's parent link. When the pointer is 0, the tree is
  // left empty and the leaf ends are cleared.
  if (page == header_.root && node->count() == 0) {
    // The root lost its last key: its only child becomes the root.
    uint32_t new_root = node->pointer(0);
    header_.root = new_root;
    if (new_root == 0) header_.first_leaf = header_.last_leaf = 0;
    return FreePage(page);
  }
  return StoreNode(page, *node);
}

// Appends the parent's separator with b's p0, then all of b's entries, to a. It then frees b and
// removes the separator and b's pointer from the parent; na + nb + 1 keys must fit in one node. A
// non-root parent must keep a key afterwards. A root parent left empty is replaced by Rebalance,
// which is why a then loses its parent link.
bool IndexFile::Merge(uint32_t page_a, IndexNode* a, uint32_t page_b, IndexNode* b,
                      uint32_t* parent_page, IndexNode* parent) {
  uint32_t pp = a->parent();
  if (!LoadNode(pp, parent)) return false;
  int j = parent->FindPointer(page_a);
  if (j < 0 || j + 1 > parent->count() || parent->pointer(j + 1) != page_b || parent->is_leaf()) {
    return Damage(Format("pages %u and %u are not neighbours under page %u", page_a, page_b, pp));
  }
  if (parent->count() == 1 && pp != header_.root) {
    return Damage(Format("inner page %u would be left without keys", pp));
  }
  const int na = a->count();
  const int nb = b->count();
  if (na + nb + 1 > static_cast<int>(header_.max_keys)) {
    return Damage(Format("pages %u and %u are too full to merge", page_a, page_b));
  }
  a->AppendEntry(parent->key(j + 1), b->pointer(0));
  for (int i = 1; i <= nb; ++i) a->AppendEntry(b->key(i), b->pointer(i));
  if (!a->is_leaf()) {
    for (int i = 0; i <= nb; ++i) {
      if (!SetParent(b->pointer(i), page_a)) return false;
    }
  }
  a->set_right(b->right());
  if (b->right() != 0 && !SetLeft(b->right(), page_a)) return false;
  if (header_.last_leaf == page_b) header_.last_leaf = page_a;
  // A cursor in b moves by run position: b's slot s becomes a's slot na + 1 + s.
  if (cursor_.page == page_b) cursor_ = {page_a, na + 1 + cursor_.slot};
  parent->RemoveEntry(j + 1);
  if (parent->count() == 0) a->set_parent(0);
  if (!StoreNode(page_a, *a) || !FreePage(page_b) || !StoreNode(pp, *parent)) return false;
  *parent_page = pp;
  return true;
}

}  // namespace tarvok
