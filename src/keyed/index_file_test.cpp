/*
 * Exercises IndexFile on real temporary files. Each test builds an index through the fixture,
 * changes it with InsertKey and DeleteKey, and then reads pages straight from the file with
 * ReadPageFromFile, so the assertions see the bytes that reached disk. Integer keys (4 bytes, 61
 * to a node) exercise a wide leaf; 80-byte text keys (5 to a node) make splits, redistribution and
 * merges happen after a few inserts. Check runs the page checker over the file and Walk lists
 * RecordNumbers in key order, so most tests end by showing the tree is sound and complete.
 */
#include "keyed/index_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/coding.h"
#include "keyed/index_check.h"
#include "keyed/index_node.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

std::vector<uint8_t> IntKey(int32_t v) {
  std::vector<uint8_t> key(4);
  EncodeInt32(key.data(), v);
  return key;
}

std::vector<uint8_t> TextKey(const std::string& text) {
  std::vector<uint8_t> key(80, 0);
  EncodeText(key.data(), key.size(), text);
  return key;
}

std::string Name(int i) {  // sorts as the number does
  char buffer[16];
  // Zero-padded to three digits, so for 1..999 text order matches numeric order (k009 before
  // k010).
  snprintf(buffer, sizeof(buffer), "k%03d", i);
  return buffer;
}

class IndexFileTest : public ::testing::Test {
 protected:
  void OpenNew(uint32_t key_length, KeyCompare compare) {
    path_ = dir_.File("t.ix");
    key_length_ = key_length;
    compare_ = compare;
    ASSERT_TRUE(IndexFile::Create(LocalFileSystem(), path_, key_length));
    Reopen();
  }
  void Reopen() {
    // Closing first releases the unshared file so the new instance can open it; the fresh
    // IndexFile then reads the header back from the file.
    if (index_) (void)index_->Close();
    index_ = std::make_unique<IndexFile>(key_length_, compare_);
    ASSERT_EQ(index_->Open(LocalFileSystem(), path_, nullptr), IndexOpenStatus::kOk);
  }
  IndexNode Page(uint32_t page) {
    IndexNode node(key_length_);
    // Goes to the file, not the cache; since the cache is write-through, this shows what was
    // actually written.
    EXPECT_TRUE(index_->ReadPageFromFile(page, node.page()));
    return node;
  }
  // The header as the file holds it (read through the open index, or
  // directly when it is closed).
  IndexHeader DiskHeader() {
    uint8_t page[kIndexPageSize];
    // Page 0 is read from the file rather than taken from index_->header(), which reaches the file
    // only at Open and Close.
    if (index_->is_open()) {
      EXPECT_TRUE(index_->ReadPageFromFile(0, page));
    } else {
      // A closed index cannot read pages, so the whole file is read and its first page decoded.
      std::string bytes;
      EXPECT_TRUE(ReadWholeFile(LocalFileSystem(), path_, &bytes));
      std::copy(bytes.begin(), bytes.begin() + kIndexPageSize, page);
    }
    IndexHeader header;
    header.DecodeFrom(page);
    return header;
  }
  void PatchFile(uint64_t offset, uint32_t value) {
    // Opens without sharing, so this only succeeds while the index is closed.
    OpenResult f =
        LocalFileSystem().Open(path_, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
    ASSERT_EQ(f.status, OpenStatus::kOk);
    uint8_t bytes[4];
    EncodeFixed32(bytes, value);
    ASSERT_TRUE(f.file->WriteAt(offset, bytes, 4));
  }
  void InsertInt(int32_t key, bool refuse = false) {
    // RecordNumber key*10 lets Walk show which key each entry came from.
    ASSERT_EQ(index_->InsertKey(IntKey(key).data(), key * 10, refuse), InsertKeyResult::kInserted);
  }
  void InsertText(const std::string& key, uint32_t record) {
    ASSERT_EQ(index_->InsertKey(TextKey(key).data(), record, false), InsertKeyResult::kInserted);
  }
  std::vector<int32_t> Walk() {
    std::vector<int32_t> records;
    for (int32_t r = index_->FirstEntry(); r != -1; r = index_->NextEntry()) records.push_back(r);
    return records;
  }
  std::vector<std::string> Check() {
    std::vector<std::string> problems;
    IndexWalk walk;
    // Passes the in-memory header, because the file's header is stale until Close.
    CheckIndexPages(
        "t.ix", index_->header(), index_->FileSize(), key_length_, compare_, true,
        [&](uint32_t page, uint8_t* out) { return index_->ReadPageFromFile(page, out); }, &problems,
        &walk);
    return problems;
  }

  TempDir dir_;
  std::string path_;
  uint32_t key_length_ = 4;
  KeyCompare compare_ = CompareInt32;
  std::unique_ptr<IndexFile> index_;
};

TEST_F(IndexFileTest, SixtySecondKeySplitsTheLeafUnderANewRoot) {
  OpenNew(4, CompareInt32);
  // 61 keys exactly fill one leaf (IndexMaxKeys(4)), so the root is still leaf page 1.
  for (int k = 1; k <= 61; ++k) InsertInt(k);
  EXPECT_EQ(index_->header().root, 1u);
  EXPECT_EQ(Page(1).count(), 61);
  EXPECT_EQ(index_->header().next_page, 2u);

  // The 62nd overflows it: keys 1..31 stay in page 1, key 32 rises as separator into new root page
  // 3, keys 33..62 go to new leaf page 2, and record 320 moves to page 2's p0.
  InsertInt(62);
  const IndexHeader& h = index_->header();
  EXPECT_EQ(h.root, 3u);
  EXPECT_EQ(h.first_leaf, 1u);
  EXPECT_EQ(h.last_leaf, 2u);
  EXPECT_EQ(h.next_page, 4u);
  IndexNode left = Page(1), right = Page(2), root = Page(3);
  EXPECT_EQ(left.count(), 31);
  EXPECT_EQ(DecodeInt32(left.key(31)), 31);
  EXPECT_EQ(right.count(), 30);
  EXPECT_EQ(DecodeInt32(right.key(1)), 33);
  EXPECT_EQ(right.pointer(0), 320u);  // the separator's record
  EXPECT_EQ(left.pointer(0), 0u);
  EXPECT_EQ(root.kind(), kIndexInner);
  EXPECT_EQ(root.count(), 1);
  EXPECT_EQ(DecodeInt32(root.key(1)), 32);
  EXPECT_EQ(root.pointer(0), 1u);
  EXPECT_EQ(root.pointer(1), 2u);
  EXPECT_EQ(left.parent(), 3u);
  EXPECT_EQ(right.parent(), 3u);
  EXPECT_EQ(left.right(), 2u);
  EXPECT_EQ(right.left(), 1u);
  EXPECT_TRUE(Check().empty());
  std::vector<int32_t> expected;
  for (int k = 1; k <= 62; ++k) expected.push_back(k * 10);
  EXPECT_EQ(Walk(), expected);
}

TEST_F(IndexFileTest, TextIndexSplitsThreeTwoThenPassesKeysLeftBeforeSplitting) {
  OpenNew(80, CompareTextNoCase);
  // Six keys overflow a five-key node: leaf 1 keeps k001..k003, k004 becomes the separator with
  // its record in page 2's p0, and page 2 holds k005 and k006.
  for (int i = 1; i <= 6; ++i) InsertText(Name(i), i);
  IndexNode left = Page(1), right = Page(2), root = Page(3);
  EXPECT_EQ(left.count(), 3);
  EXPECT_EQ(right.count(), 2);
  EXPECT_EQ(DecodeText(root.key(1), 80), Name(4));
  EXPECT_EQ(right.pointer(0), 4u);
  EXPECT_EQ(DecodeText(right.key(1), 80), Name(5));

  // Fill the right leaf, then overflow it: its left neighbour has room.
  for (int i = 7; i <= 10; ++i) InsertText(Name(i), i);
  EXPECT_EQ(index_->header().next_page, 4u);  // no split
  left = Page(1);
  right = Page(2);
  root = Page(3);
  // Ten keys are evened out (3 left, separator, 6 right): leaf 1 gets 4 with old separator k004
  // and its record 4, k005 becomes the separator with record 5 in page 2's p0, and 5 stay right.
  EXPECT_EQ(left.count(), 4);
  EXPECT_EQ(DecodeText(left.key(4), 80), Name(4));
  EXPECT_EQ(left.pointer(4), 4u);
  EXPECT_EQ(DecodeText(root.key(1), 80), Name(5));
  EXPECT_EQ(right.pointer(0), 5u);
  EXPECT_EQ(right.count(), 5);
  EXPECT_EQ(DecodeText(right.key(1), 80), Name(6));
  EXPECT_TRUE(Check().empty());
  EXPECT_EQ(Walk(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(IndexFileTest, MergeCollapsesTheRootAndFreedPagesAreReused) {
  OpenNew(80, CompareTextNoCase);
  for (int i = 1; i <= 6; ++i) InsertText(Name(i), i);
  ASSERT_EQ(index_->DeleteKey(TextKey(Name(6)).data(), 6), 1);
  // The right leaf merged into the left one; the emptied root went last onto
  // the free chain.
  const IndexHeader& h = index_->header();
  EXPECT_EQ(h.root, 1u);
  EXPECT_EQ(h.first_leaf, 1u);
  EXPECT_EQ(h.last_leaf, 1u);
  // Page 2 was freed first and page 3 pushed on top, so the chain runs 3, then 2, then end,
  // through the parent field.
  EXPECT_EQ(h.free_page, 3u);
  IndexNode leaf = Page(1);
  EXPECT_EQ(leaf.count(), 5);
  EXPECT_EQ(leaf.parent(), 0u);
  EXPECT_EQ(leaf.right(), 0u);
  EXPECT_EQ(DecodeText(leaf.key(4), 80), Name(4));
  EXPECT_EQ(leaf.pointer(4), 4u);
  EXPECT_EQ(Page(3).parent(), 2u);  // free-chain link
  EXPECT_EQ(Page(2).parent(), 0u);
  EXPECT_TRUE(Check().empty());

  // Page 3 is popped for the new leaf before page 2 for the new root, so next_page stays 4.
  InsertText(Name(6), 6);  // splits again: the new leaf and root come off the chain
  EXPECT_EQ(index_->header().last_leaf, 3u);
  EXPECT_EQ(index_->header().root, 2u);
  EXPECT_EQ(index_->header().free_page, 0u);
  EXPECT_EQ(index_->header().next_page, 4u);
  EXPECT_TRUE(Check().empty());
}

TEST_F(IndexFileTest, DeletingTheOnlyKeyFreesTheLeafForTheNextInsert) {
  OpenNew(4, CompareInt32);
  InsertInt(5);
  ASSERT_EQ(index_->DeleteKey(IntKey(5).data(), 50), 1);
  EXPECT_EQ(index_->header().root, 0u);
  EXPECT_EQ(index_->header().first_leaf, 0u);
  EXPECT_EQ(index_->header().last_leaf, 0u);
  EXPECT_EQ(index_->header().free_page, 1u);
  IndexNode freed = Page(1);
  // A freed page is zeroed; its link is 0 because the chain was empty before.
  EXPECT_EQ(std::vector<uint8_t>(freed.page(), freed.page() + kIndexPageSize),
            std::vector<uint8_t>(kIndexPageSize, 0));
  EXPECT_EQ(index_->FirstEntry(), -1);
  // Takes page 1 back from the chain instead of extending the file.
  InsertInt(8);
  EXPECT_EQ(index_->header().root, 1u);
  EXPECT_EQ(index_->header().free_page, 0u);
  EXPECT_EQ(index_->header().next_page, 2u);
}

TEST_F(IndexFileTest, FindPlacesTheCursorForBothSeekDirections) {
  OpenNew(4, CompareInt32);
  for (int k = 1; k <= 62; ++k) InsertInt(2 * k);   // leaves 2..62 | 64 | 66..124
  // 64 is the 32nd key, the separator; its record sits in p0 of page 2, so the cursor stands at
  // slot 0 there.
  EXPECT_EQ(index_->Find(IntKey(64).data()), 640);  // the separator
  EXPECT_EQ(index_->cursor().page, 2u);
  EXPECT_EQ(index_->cursor().slot, 0);
  EXPECT_EQ(index_->Find(IntKey(63).data()), -1);  // past the end of the left leaf
  // The first greater entry is 64, at slot 0 of leaf 2, so stepping back gives 62.
  EXPECT_EQ(index_->CurrentEntry(), 640);
  EXPECT_EQ(index_->PrevEntry(), 620);
  EXPECT_EQ(index_->Find(IntKey(500).data()), -1);
  // Nothing exceeds 500, so the cursor has no position; PrevEntry from there starts at the last
  // entry, 124.
  EXPECT_EQ(index_->CurrentEntry(), -1);
  EXPECT_EQ(index_->PrevEntry(), 1240);
  EXPECT_EQ(index_->NextEntry(), -1);
  EXPECT_EQ(index_->Find(IntKey(1).data()), -1);
  // The first greater entry is key 2 at slot 1 of leaf 1; stepping back reaches slot 0 of the
  // leftmost leaf, whose p0 is 0.
  EXPECT_EQ(index_->CurrentEntry(), 20);
  EXPECT_EQ(index_->PrevEntry(), 0);  // nothing before the first entry
}

TEST_F(IndexFileTest, DuplicatesStayTogetherAndEachCanBeDeleted) {
  OpenNew(80, CompareTextNoCase);
  InsertText("alpha", 100);
  InsertText("zulu", 200);
  // CompareTextNoCase makes Dup and DUP one key, so fourteen equal keys spread over several leaves
  // and separators.
  for (uint32_t r = 1; r <= 14; ++r) InsertText(r % 2 ? "Dup" : "DUP", r);
  EXPECT_TRUE(Check().empty());
  std::vector<int32_t> walk = Walk();
  ASSERT_EQ(walk.size(), 16u);
  EXPECT_EQ(walk.front(), 100);
  EXPECT_EQ(walk.back(), 200);
  // Find returns the first entry of the run, which the walk places right after alpha.
  EXPECT_EQ(index_->Find(TextKey("dup").data()), walk[1]);
  EXPECT_EQ(index_->InsertKey(TextKey("dUp").data(), 99, true), InsertKeyResult::kRefused);
  // No entry of the run has record 77, so nothing is removed.
  EXPECT_EQ(index_->DeleteKey(TextKey("dup").data(), 77), 0);
  // Deletes from the middle, the ends and then the rest of the run, checking the tree after each
  // so every rebalancing step along the way is verified.
  for (uint32_t r : {7u, 1u, 14u, 8u, 2u, 3u, 4u, 5u, 6u, 9u, 10u, 11u, 12u, 13u}) {
    ASSERT_EQ(index_->DeleteKey(TextKey("dup").data(), r), 1) << r;
    ASSERT_TRUE(Check().empty()) << r;
  }
  EXPECT_EQ(Walk(), (std::vector<int32_t>{100, 200}));
}

TEST_F(IndexFileTest, HeaderReachesTheFileOnlyAtOpenAndClose) {
  OpenNew(4, CompareInt32);
  for (int k = 1; k <= 70; ++k) InsertInt(k);
  // Still the header written at Open: root 0 because the index was empty then, though 70 keys now
  // fill three pages.
  IndexHeader on_disk = DiskHeader();
  EXPECT_EQ(on_disk.open_flag, 1u);
  EXPECT_EQ(on_disk.root, 0u);
  ASSERT_TRUE(index_->Close());
  on_disk = DiskHeader();
  EXPECT_EQ(on_disk.open_flag, 0u);
  // After the split at key 62 the other eight keys join leaf 2 (38 keys), so the root stays page
  // 3.
  EXPECT_EQ(on_disk.root, 3u);
  EXPECT_EQ(on_disk.next_page, 4u);
  Reopen();
  EXPECT_EQ(Walk().size(), 70u);
}

TEST_F(IndexFileTest, OpenRefusesHeadersThatDoNotFit) {
  OpenNew(4, CompareInt32);
  InsertInt(1);
  (void)index_->Close();
  std::string problem;
  IndexFile wrong_key(80, CompareTextNoCase);
  // The stored key length 4 does not match this index's 80.
  EXPECT_EQ(wrong_key.Open(LocalFileSystem(), path_, &problem), IndexOpenStatus::kUnsound);
  EXPECT_NE(problem.find("key length"), std::string::npos);

  Reopen();
  IndexFile second(4, CompareInt32);
  // index_ holds the file unshared.
  EXPECT_EQ(second.Open(LocalFileSystem(), path_, &problem), IndexOpenStatus::kInUse);
  (void)index_->Close();
  // Open flag 1 on disk: the run that had it open did not close it.
  PatchFile(IndexHeader::kOpenFlagOffset, 1);
  EXPECT_EQ(second.Open(LocalFileSystem(), path_, &problem), IndexOpenStatus::kUnclean);
  PatchFile(IndexHeader::kOpenFlagOffset, 0);
  PatchFile(IndexHeader::kNextPageOffset, 9);  // counts pages the file does not hold
  EXPECT_EQ(second.Open(LocalFileSystem(), path_, &problem), IndexOpenStatus::kUnsound);

  IndexFile missing(4, CompareInt32);
  EXPECT_EQ(missing.Open(LocalFileSystem(), dir_.File("none.ix"), &problem),
            IndexOpenStatus::kNotFound);
}

TEST_F(IndexFileTest, DamagedPageStopsTheIndexWithoutFurtherWrites) {
  OpenNew(4, CompareInt32);
  for (int k = 1; k <= 62; ++k) InsertInt(k);
  ASSERT_TRUE(index_->Close());
  PatchFile(2 * kIndexPageSize + IndexNodeLayout::kCountOffset, 200);  // leaf 2: 200 keys
  std::string before;
  ASSERT_TRUE(ReadWholeFile(LocalFileSystem(), path_, &before));
  index_ = std::make_unique<IndexFile>(4, CompareInt32);
  ASSERT_EQ(index_->Open(LocalFileSystem(), path_, nullptr), IndexOpenStatus::kOk);
  // Key 100 belongs in leaf 2, whose count 200 exceeds 61, so loading it fails and the index is
  // marked damaged.
  EXPECT_EQ(index_->InsertKey(IntKey(100).data(), 1000, false), InsertKeyResult::kFailed);
  EXPECT_TRUE(index_->damaged());
  EXPECT_NE(index_->damage().find("page 2"), std::string::npos);
  // Key 0 would go to the sound leaf 1, yet every operation is refused once damaged.
  EXPECT_EQ(index_->InsertKey(IntKey(0).data(), 0, false), InsertKeyResult::kFailed);
  EXPECT_EQ(index_->FirstEntry(), -1);
  (void)index_->Close();
  std::string after;
  ASSERT_TRUE(ReadWholeFile(LocalFileSystem(), path_, &after));
  before[20] = 1;  // only the open flag written at opening differs
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace tarvok
