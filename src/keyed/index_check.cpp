/*
 * Checks an index file's header and B-tree pages, adding every problem found as text prefixed with
 * the index name. Meanwhile it collects the leaf keys and record numbers in tree order into an
 * IndexWalk. CheckIndexPages first validates the header alone and stops on errors that make page
 * links unusable. PageChecker then walks the tree depth-first from the root and checks sibling
 * links level by level, key order across the walk, the free chain, and that every page is either
 * in the tree or free. All pages come through the supplied reader.
 */
#include "keyed/index_check.h"

#include <unordered_map>
#include <unordered_set>

#include "common/format.h"
#include "keyed/index_node.h"

namespace tarvok {
namespace {

// A node's sibling page numbers, kept per page for the level check after the walk.
struct NodeLinks {
  uint32_t left;
  uint32_t right;
};

// Built for a single Run, since the sets, levels and walk state it fills are not cleared.
class PageChecker {
 public:
  PageChecker(const std::string& name, const IndexHeader& header, bool sizes_agree,
              uint32_t key_length, KeyCompare compare, const IndexPageReader& read_page,
              std::vector<std::string>* problems, IndexWalk* walk)
      : name_(name),
        header_(header),
        sizes_agree_(sizes_agree),
        key_length_(key_length),
        max_keys_(static_cast<int>(IndexMaxKeys(key_length))),
        compare_(compare),
        read_page_(read_page),
        problems_(problems),
        walk_(walk),
        pending_(key_length) {}

  // An empty tree skips the tree checks but still has its free chain checked.
  void Run() {
    if (header_.root != 0) {
      Visit(header_.root, 0, 0);
      CheckLevels();
      CheckWalkOrder();
    }
    CheckFreeChain();
    // Pages the header counts beyond the file's end are reported already.
    if (sizes_agree_) CheckAccounting();
  }

 private:
  template <typename... Args>
  void Problem(const char* format, Args... args) {
    problems_->push_back(name_ + ": " + Format(format, args...));
  }

  // Page 0 is not a node page, so node pages run from 1 to next_page-1.
  bool InFile(uint32_t page) const { return page >= 1 && page < header_.next_page; }

  void Visit(uint32_t page, uint32_t expected_parent, int depth) {
    if (!InFile(page)) {
      Problem("page %u links to page %u, outside the file's %u pages", expected_parent, page,
              header_.next_page);
      return;
    }
    // The page is marked before it is read, so a cycle is reported at the second visit instead of
    // recursing without end.
    if (!tree_pages_.insert(page).second) {
      Problem("page %u is reached twice in the tree", page);
      return;
    }
    if (depth >= kIndexMaxDepth) {
      Problem("the tree is deeper than %d levels at page %u", kIndexMaxDepth, page);
      return;
    }
    IndexNode node(key_length_);
    if (!read_page_(page, node.page())) {
      Problem("page %u cannot be read (past the end of the file)", page);
      return;
    }
    uint32_t kind = node.kind();
    int n = node.count();
    if (kind != kIndexLeaf && kind != kIndexInner) {
      Problem("page %u has node kind %u", page, kind);
      return;
    }
    // With a bad count the entries cannot be located, so the page is not walked further.
    if (n < 1 || n > max_keys_) {
      Problem("page %u holds %d keys (1 to %d allowed)", page, n, max_keys_);
      return;
    }
    // Non-root nodes should be at least half full: with 20 keys allowed, 9 keys is reported, but
    // the page is still walked.
    if (page != header_.root && n < max_keys_ / 2) {
      Problem("page %u holds %d keys, fewer than the least of %d", page, n, max_keys_ / 2);
    }
    // Each entry is a key plus a 4-byte pointer: with key length 8 and 3 keys, the used bytes end
    // 36 past the first entry.
    size_t used = IndexNodeLayout::kFirstEntryOffset + static_cast<size_t>(n) * (key_length_ + 4);
    for (size_t i = used; i < kIndexPageSize; ++i) {
      if (node.page()[i] != 0) {
        Problem("page %u has bytes after its last entry", page);
        break;
      }
    }
    if (node.parent() != expected_parent) {
      Problem("page %u names page %u as its parent, not %u", page, node.parent(), expected_parent);
    }
    // Keys are numbered 1..n, and equal neighbours are allowed.
    for (int i = 1; i < n; ++i) {
      if (compare_(node.key(i), node.key(i + 1), key_length_) > 0) {
        Problem("page %u has keys %d and %d out of order", page, i, i + 1);
      }
    }
    if (levels_.size() <= static_cast<size_t>(depth)) levels_.resize(depth + 1);
    levels_[depth].push_back(page);
    links_[page] = {node.left(), node.right()};

    // A leaf after the first pairs its pointer 0 with the parent's separator key that precedes it,
    // emitted ahead of its own keys. The first leaf has no separator, so its p0 must be 0.
    if (node.is_leaf()) {
      if (leaf_depth_ < 0) leaf_depth_ = depth;
      if (depth != leaf_depth_) {
        Problem("leaf %u lies at depth %d, other leaves at depth %d", page, depth, leaf_depth_);
      }
      if (leaves_.empty()) {
        if (node.pointer(0) != 0)
          Problem("the first leaf %u has p0 %u, not 0", page, node.pointer(0));
      } else if (have_pending_) {
        Emit(pending_.data(), node.pointer(0));
      } else {
        Problem("leaf %u has no separator before it", page);
      }
      // The separator is consumed so that it pairs with one leaf only.
      have_pending_ = false;
      leaves_.push_back(page);
      for (int i = 1; i <= n; ++i) Emit(node.key(i), node.pointer(i));
      return;
    }
    // Copy what the recursion needs: the node buffer is reused below.
    std::vector<uint32_t> children(n + 1);
    std::vector<uint8_t> keys(static_cast<size_t>(n) * key_length_);
    for (int i = 0; i <= n; ++i) children[i] = node.pointer(i);
    for (int i = 1; i <= n; ++i) {
      std::copy(node.key(i), node.key(i) + key_length_, keys.begin() + (i - 1) * key_length_);
    }
    // Child i (i ≥ 1) follows key i, which is held as the pending separator for the next leaf
    // reached, however deep.
    for (int i = 0; i <= n; ++i) {
      if (i >= 1) {
        std::copy(keys.begin() + (i - 1) * key_length_, keys.begin() + i * key_length_,
                  pending_.begin());
        have_pending_ = true;
      }
      Visit(children[i], page, depth + 1);
    }
  }

  void Emit(const uint8_t* key, uint32_t record) {
    walk_->keys.insert(walk_->keys.end(), key, key + key_length_);
    walk_->records.push_back(record);
  }

  // The pages of each depth, in visit order, must be doubly linked, with 0 at both ends.
  void CheckLevels() {
    for (size_t depth = 0; depth < levels_.size(); ++depth) {
      const std::vector<uint32_t>& level = levels_[depth];
      for (size_t i = 0; i < level.size(); ++i) {
        uint32_t want_left = i == 0 ? 0 : level[i - 1];
        uint32_t want_right = i + 1 == level.size() ? 0 : level[i + 1];
        const NodeLinks& links = links_[level[i]];
        if (links.left != want_left) {
          Problem("page %u has left neighbour %u, not %u", level[i], links.left, want_left);
        }
        if (links.right != want_right) {
          Problem("page %u has right neighbour %u, not %u", level[i], links.right, want_right);
        }
      }
    }
    uint32_t first = leaves_.empty() ? 0 : leaves_.front();
    uint32_t last = leaves_.empty() ? 0 : leaves_.back();
    if (header_.first_leaf != first) {
      Problem("header names page %u as the first leaf, not %u", header_.first_leaf, first);
    }
    if (header_.last_leaf != last) {
      Problem("header names page %u as the last leaf, not %u", header_.last_leaf, last);
    }
  }

  // Catches disorder between pages that the per-page check cannot see, such as a separator key
  // against a leaf's keys.
  void CheckWalkOrder() {
    for (size_t i = 1; i < walk_->size(); ++i) {
      if (compare_(walk_->key(i - 1), walk_->key(i), key_length_) > 0) {
        Problem("keys of records %u and %u are out of order", walk_->records[i - 1],
                walk_->records[i]);
      }
    }
  }

  // Free pages link through their parent field. Each one must lie in the file, be outside the
  // tree, appear once and be cleared.
  void CheckFreeChain() {
    uint32_t page = header_.free_page;
    uint32_t from = 0;
    uint8_t bytes[kIndexPageSize];
    while (page != 0) {
      if (!InFile(page)) {
        Problem("the free chain links from page %u to page %u, outside the file", from, page);
        return;
      }
      if (tree_pages_.count(page) != 0) {
        Problem("page %u is both in the tree and on the free chain", page);
        return;
      }
      if (!free_pages_.insert(page).second) {
        Problem("the free chain loops at page %u", page);
        return;
      }
      if (!read_page_(page, bytes)) {
        Problem("free page %u cannot be read (past the end of the file)", page);
        return;
      }
      if (!IsClearedFreePage(bytes)) Problem("free page %u is not cleared", page);
      from = page;
      page = DecodeFixed32(bytes + IndexNodeLayout::kParentOffset);
    }
  }

  // Lists at most the first 8 lost page numbers, then an ellipsis.
  void CheckAccounting() {
    std::vector<uint32_t> lost;
    for (uint32_t page = 1; page < header_.next_page; ++page) {
      if (tree_pages_.count(page) == 0 && free_pages_.count(page) == 0) lost.push_back(page);
    }
    if (lost.empty()) return;
    std::string list;
    for (size_t i = 0; i < lost.size() && i < 8; ++i) list += Format(" %u", lost[i]);
    if (lost.size() > 8) list += " ...";
    Problem("%zu pages are neither in the tree nor on the free chain:%s", lost.size(),
            list.c_str());
  }

  // These are references, so the checker must not outlive the CheckIndexPages call that builds it.
  const std::string& name_;
  const IndexHeader& header_;
  bool sizes_agree_;
  uint32_t key_length_;
  int max_keys_;
  KeyCompare compare_;
  const IndexPageReader& read_page_;
  std::vector<std::string>* problems_;
  IndexWalk* walk_;

  std::unordered_set<uint32_t> tree_pages_;
  std::unordered_set<uint32_t> free_pages_;
  std::vector<std::vector<uint32_t>> levels_;
  std::unordered_map<uint32_t, NodeLinks> links_;
  std::vector<uint32_t> leaves_;
  // The depth of the first leaf met; every later leaf must match it.
  int leaf_depth_ = -1;
  // The separator key waiting for the next leaf; have_pending_ tells whether one is held.
  std::vector<uint8_t> pending_;
  bool have_pending_ = false;
};

}  // namespace

void CheckIndexPages(const std::string& name, const IndexHeader& header, int64_t file_size,
                     uint32_t key_length, KeyCompare compare, bool open,
                     const IndexPageReader& read_page, std::vector<std::string>* problems,
                     IndexWalk* walk) {
  *walk = IndexWalk{};
  // The walk is reset before any early return, so a failed check leaves it empty.
  walk->key_length = key_length;
  auto problem = [&](const std::string& text) { problems->push_back(name + ": " + text); };
  // A different key length or node capacity means no page can be decoded, so checking stops here.
  if (header.key_length != key_length || header.max_keys != IndexMaxKeys(key_length)) {
    problem(Format("header gives key length %u and %u keys a node, not %u and %u",
                   header.key_length, header.max_keys, key_length, IndexMaxKeys(key_length)));
    return;
  }
  // A set open flag is reported only when the caller is not holding the file open.
  if (!open && header.open_flag != 0) {
    problem("was not closed cleanly (open flag 1): its header may be stale");
  }
  // A size mismatch is reported, but checking goes on: 5 pages need exactly 5 × kIndexPageSize
  // bytes.
  bool sizes_agree = file_size >= 0 && static_cast<uint64_t>(file_size) ==
                                           static_cast<uint64_t>(header.next_page) * kIndexPageSize;
  if (!sizes_agree) {
    problem(Format("header counts %u pages but the file is %lld bytes", header.next_page,
                   static_cast<long long>(file_size)));
  }
  if (header.next_page == 0) {
    problem("header counts no pages");
    return;
  }
  bool links_ok = true;
  const uint32_t fields[] = {header.root, header.free_page, header.first_leaf, header.last_leaf};
  const char* names[] = {"root", "first free page", "first leaf", "last leaf"};
  for (int i = 0; i < 4; ++i) {
    // Any header link at or past next_page stops the check before any page is read; 0 passes.
    if (fields[i] >= header.next_page) {
      problem(Format("header's %s %u lies past the end of the file", names[i], fields[i]));
      links_ok = false;
    }
  }
  if (header.root == 0 && (header.first_leaf != 0 || header.last_leaf != 0)) {
    problem("header has no root but names first and last leaves");
  }
  if (!links_ok) return;
  PageChecker(name, header, sizes_agree, key_length, compare, read_page, problems, walk).Run();
}

}  // namespace tarvok
