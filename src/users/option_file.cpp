/*
 * Reads and edits an option file through a File handle: a header of header_size option bytes, then
 * items of one state byte plus item_size text bytes, so item k starts at header_size + k *
 * (item_size + 1). ItemCount takes the number of whole items from the file size, and AddItem,
 * RemoveItem and UsedItems walk those items by their state byte. RemoveItem only rewrites the
 * state byte, so a later AddItem reuses that slot before appending. The free functions build a
 * kind's defaults in memory, write them as one whole file when the file is missing or empty, and
 * check a file's bytes without writing.
 */
#include "users/option_file.h"

#include "common/coding.h"
#include "common/format.h"
#include "common/result.h"
#include "common/string_table.h"
#include "platform/memory_file.h"

namespace tarvok {
namespace {

// The text of an item or a search key as the fixed field compares it: at most
// `width` bytes, up to the first zero byte.
std::string_view AsFieldText(std::string_view text, size_t width) {
  // Cut to the width first, then stop at the first zero: with width 5, "abc\0defgh" gives "abc"
  // and "abcdefgh" gives "abcde".
  text = text.substr(0, width);
  return text.substr(0, text.find('\0'));
}

}  // namespace

std::unique_ptr<OptionFile> OptionFile::Open(FileSystem& fs, const std::string& path,
                                             const OptionFileKind& kind, OpenStatus* status) {
  // Share::kNone keeps any other open out while this object lives; a second Open then fails with
  // kSharingViolation.
  OpenResult opened = fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenOrCreate);
  if (status != nullptr) *status = opened.status;
  if (opened.status != OpenStatus::kOk) return nullptr;
  return std::unique_ptr<OptionFile>(new OptionFile(std::move(opened.file), kind, opened.created));
}

std::optional<std::vector<uint8_t>> OptionFile::ReadHeader() {
  std::vector<uint8_t> header(kind_.header_size);
  // A kind with a zero header size gives an empty vector without reading; a file shorter than the
  // header fails the read and gives nullopt.
  if (!header.empty() && !file_->ReadAt(0, header.data(), header.size())) return std::nullopt;
  return header;
}

bool OptionFile::WriteHeader(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> header(kind_.header_size, 0);
  // At most header_size bytes are copied: with a 3-byte header, {4, 12} becomes {4, 12, 0}, and a
  // longer input loses its tail.
  for (size_t i = 0; i < header.size() && i < bytes.size(); ++i) header[i] = bytes[i];
  return header.empty() || file_->WriteAt(0, header.data(), header.size());
}

bool OptionFile::Empty() { return file_->Size() == 0; }

uint64_t OptionFile::ItemCount() {
  int64_t size = file_->Size();
  // A kind without items, or a file no longer than its header, holds no item.
  if (kind_.item_size == 0 || size <= static_cast<int64_t>(kind_.header_size)) return 0;
  // Integer division drops a partial item: header 3, stride 201 and size 3 + 4 * 201 + 5 give 4.
  return (static_cast<uint64_t>(size) - kind_.header_size) / ItemStride();
}

bool OptionFile::WriteItem(uint64_t index, uint8_t state, std::string_view text) {
  // The buffer starts zeroed; byte 0 takes the state and bytes 1 to item_size take the text.
  std::vector<uint8_t> item(ItemStride());
  item[0] = state;
  EncodeText(item.data() + 1, kind_.item_size, text);
  return file_->WriteAt(kind_.header_size + index * ItemStride(), item.data(), item.size());
}

int OptionFile::AddItem(std::string_view text) {
  if (kind_.item_size == 0) return kFail;
  uint64_t count = ItemCount();
  uint8_t state = 0;
  for (uint64_t k = 0; k < count; ++k) {
    // Only the state byte of each whole item is read, and any value other than free counts as
    // taken, including a stray value such as 7.
    if (!file_->ReadAt(kind_.header_size + k * ItemStride(), &state, 1)) return kFail;
    if (state == kOptionItemFree) return WriteItem(k, kOptionItemUsed, text) ? kOk : kFail;
  }
  // Appended after the last whole item, over any partial one.
  return WriteItem(count, kOptionItemUsed, text) ? kOk : kFail;
}

int OptionFile::RemoveItem(std::string_view text) {
  uint64_t count = ItemCount();
  // The key is cut the way the stored field is cut and then compared whole, so a prefix, or a text
  // with one trailing space fewer, does not match.
  std::string_view wanted = AsFieldText(text, kind_.item_size);
  std::vector<uint8_t> item(ItemStride());
  for (uint64_t k = 0; k < count; ++k) {
    uint64_t offset = kind_.header_size + k * ItemStride();
    if (!file_->ReadAt(offset, item.data(), item.size())) return kFail;
    if (item[0] != kOptionItemUsed) continue;
    if (DecodeText(item.data() + 1, kind_.item_size) == wanted) {
      // Only the state byte changes; the old text stays in place until AddItem reuses the slot.
      return file_->WriteAt(offset, &kOptionItemFree, 1) ? kOk : kFail;
    }
  }
  return kFail;
}

std::vector<std::string> OptionFile::UsedItems() {
  std::vector<std::string> items;
  uint64_t count = ItemCount();
  if (count == 0) return items;
  std::vector<uint8_t> bytes(count * ItemStride());
  // All whole items are read in one call, and a failed read gives an empty list rather than a
  // partial one.
  if (!file_->ReadAt(kind_.header_size, bytes.data(), bytes.size())) return items;
  for (uint64_t k = 0; k < count; ++k) {
    const uint8_t* item = bytes.data() + k * ItemStride();
    // Items in any state but used are skipped, whether free or holding a stray state byte.
    if (item[0] == kOptionItemUsed) items.push_back(DecodeText(item + 1, kind_.item_size));
  }
  return items;
}

bool OptionFile::WriteDefaults() {
  // The first header_size bytes of the kind's default_header.
  std::vector<uint8_t> header(kind_.default_header.begin(),
                              kind_.default_header.begin() + kind_.header_size);
  if (!WriteHeader(header)) return false;
  uint64_t index = 0;
  // The items go to indexes 0, 1, 2 and on after the header, in string-id order.
  for (const std::string& text : DefaultOptionItems(kind_)) {
    if (!WriteItem(index++, kOptionItemUsed, text)) return false;
  }
  return true;
}

std::vector<std::string> DefaultOptionItems(const OptionFileKind& kind) {
  std::vector<std::string> items;
  if (kind.first_default_string == 0 || kind.item_size == 0) return items;
  for (int id = kind.first_default_string; HasString(id); ++id) items.emplace_back(String(id));
  return items;
}

std::string DefaultOptionFileBytes(const OptionFileKind& kind) {
  std::string bytes;
  // The OptionFile writes straight into `bytes` through a MemoryFile; created is true because
  // nothing was there before.
  OptionFile file(std::make_unique<MemoryFile>(&bytes), kind, true);
  (void)file.WriteDefaults();  // memory takes every write
  return bytes;
}

bool EnsureOptionFile(FileSystem& fs, const std::string& path, const OptionFileKind& kind) {
  // A new file is written whole, so that a full disk leaves none rather than
  // a part; a file left empty by an older, interrupted creation is filled
  // the same way.
  // The file is held without sharing meanwhile, so a copy that has it open
  // never has it swapped away.
  OpenResult held = fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
  if (held.status == OpenStatus::kOk) {
    // A non-empty file is kept whatever it holds; a file that is found but empty falls through and
    // is rewritten.
    if (held.file->Size() != 0) return true;
  } else if (held.status != OpenStatus::kNotFound) {
    // Any other status, such as a sharing violation while another handle holds the file, writes
    // nothing.
    return false;
  }
  return ReplaceWholeFile(fs, path, DefaultOptionFileBytes(kind));
}

std::vector<std::string> CheckOptionFile(FileSystem& fs, const std::string& path,
                                         const OptionFileKind& kind) {
  std::vector<std::string> problems;
  std::string bytes;
  // Checks run in order, and the first three end the check early: unreadable, shorter than the
  // header, and extra bytes for a kind without items.
  if (!ReadWholeFile(fs, path, &bytes, Share::kNone)) {
    problems.push_back(Format("%s: cannot be read", kind.file_name));
    return problems;
  }
  if (bytes.size() < kind.header_size) {
    problems.push_back(Format("%s: %zu bytes, shorter than its %zu-byte header", kind.file_name,
                              bytes.size(), kind.header_size));
    return problems;
  }
  size_t rest = bytes.size() - kind.header_size;
  if (kind.item_size == 0) {
    if (rest != 0)
      problems.push_back(Format("%s: %zu bytes after the header, which has no items behind it",
                                kind.file_name, rest));
    return problems;
  }
  // For example, adress1.op has no header and 20-byte items, so the stride is 21; a file of 21 + 4
  // bytes has one item checked and a 4-byte partial item.
  size_t stride = kind.item_size + 1;
  for (size_t k = 0; k < rest / stride; ++k) {
    uint8_t state = static_cast<uint8_t>(bytes[kind.header_size + k * stride]);
    if (state != kOptionItemUsed && state != kOptionItemFree)
      problems.push_back(Format("%s: item %zu has state %u, neither used (1) nor free (255)",
                                kind.file_name, k, static_cast<unsigned>(state)));
  }
  if (rest % stride != 0)
    problems.push_back(
        Format("%s: %zu bytes of a partial item at the end", kind.file_name, rest % stride));
  return problems;
}

}  // namespace tarvok
