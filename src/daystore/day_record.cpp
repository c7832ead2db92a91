/*
 * Gives bounds-checked access to StoredRecords behind the day directory. Every reader first
 * measures the file and refuses a record whose header, fixed part or text would start before
 * kDirectorySize or end past the file's end. New records go at the file's current size, and that
 * size is capped so offsets still fit a signed 32-bit number.
 */
#include "daystore/day_record.h"

#include "common/coding.h"
#include "daystore/day_directory.h"

namespace tarvok {
namespace {

// Whether bytes [offset, offset + length) lie behind the directory and inside
// a file of `file_size` bytes.
bool Inside(int64_t file_size, int64_t offset, int64_t length) {
  // Compares length with file_size - offset rather than adding the two, so a huge length cannot
  // overflow the sum.
  return offset >= kDirectorySize && length >= 0 && offset <= file_size &&
         length <= file_size - offset;
}

// Reads V of the record at `offset`, checking that the record with its fixed
// part and variable part lies inside the file.
bool ReadLength(File& file, int32_t offset, uint32_t fixed_size, uint32_t* text_length) {
  int64_t size = file.Size();
  // The header and fixed part must fit before the length field is read; V is then checked together
  // with the whole record.
  if (!Inside(size, offset, kRecordHeaderSize + fixed_size)) return false;
  uint8_t bytes[4];
  if (!file.ReadAt(offset + kRecordTextLengthOffset, bytes, sizeof bytes)) return false;
  uint32_t length = DecodeFixed32(bytes);
  if (!Inside(size, offset, kRecordHeaderSize + fixed_size + int64_t{length})) return false;
  *text_length = length;
  return true;
}

}  // namespace

int32_t NextRecordOffset(File& file, uint32_t total_size) {
  int64_t size = file.Size();
  // For example, a file of INT32_MAX - 10 bytes can take a record of 10 bytes but not one of 11.
  if (size < kDirectorySize || size + int64_t{total_size} > kMaxRecordEnd) return -1;
  return static_cast<int32_t>(size);
}

int64_t ReadTextLength(File& file, int32_t offset) {
  uint32_t length;
  if (!ReadLength(file, offset, 0, &length)) return -1;
  return length;
}

int ReadText(File& file, int32_t offset, uint32_t fixed_size, std::string* text, int32_t length) {
  uint32_t stored;
  if (!ReadLength(file, offset, fixed_size, &stored)) return -1;
  // Any negative length, or one past V, reads all V bytes: with V = 10, a length of 4 reads 4
  // bytes and a length of 20 reads 10.
  uint32_t wanted = (length < 0 || static_cast<uint32_t>(length) > stored)
                        ? stored
                        : static_cast<uint32_t>(length);
  std::string read(wanted, '\0');
  if (wanted > 0 &&
      !file.ReadAt(int64_t{offset} + kRecordHeaderSize + fixed_size, read.data(), wanted)) {
    return -1;
  }
  *text = std::move(read);
  return 1;
}

int ReadFixedAt(File& file, int32_t offset, uint32_t fixed_size, uint8_t* fixed) {
  if (!Inside(file.Size(), offset, kRecordHeaderSize + fixed_size)) return -1;
  return file.ReadAt(int64_t{offset} + kRecordHeaderSize, fixed, fixed_size) ? 1 : -1;
}

int WriteFixedAt(File& file, int32_t offset, uint32_t fixed_size, const uint8_t* fixed) {
  if (!Inside(file.Size(), offset, kRecordHeaderSize + fixed_size)) return -1;
  return file.WriteAt(int64_t{offset} + kRecordHeaderSize, fixed, fixed_size) ? 1 : -1;
}

}  // namespace tarvok
