// AnniversaryRecord: the stored form of one anniversary, a StoredRecord of the
// chain of its month (anniversary_layout.h). The fixed part is 16 bytes,
// little-endian; its first 12 bytes are the chain key:
//
//   OFFSET  SIZE  FIELD       CONTENT
//        0     4  selfOffset  the record's own offset in organiz.fl, known
//                             before it is written; names the anniversary
//        4     4  month       1..12
//        8     4  day         1..31 (a day of that month in a leap year)
//       12     4  category    1001..1007, the id of the category's button
//
// The variable part is the text followed by one zero byte.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_RECORD_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvok {

// The module's item kind (the Anniversary view's command number).
inline constexpr int kAnniversaryItemKind = 152;

// The categories are named by the ids of their buttons.
inline constexpr int kFirstCategory = 1001;  // Public Holiday
inline constexpr int kLastCategory = 1007;   // Birthdays
inline constexpr int kCategoryCount = kLastCategory - kFirstCategory + 1;

// The year the store files every anniversary under: a leap year, so that
// 29 February has its place.
inline constexpr int kAnniversaryStoreYear = 1996;

bool IsValidCategory(int category);
// Whether day/month is a day of the year (29 February included).
bool IsValidAnniversaryDay(int month, int day);

struct AnniversaryRecord {
  static constexpr size_t kSelfOffsetOffset = 0;
  static constexpr size_t kMonthOffset = 4;
  static constexpr size_t kDayOffset = 8;
  static constexpr size_t kCategoryOffset = 12;
  static constexpr size_t kEncodedSize = 16;
  static constexpr size_t kKeySize = 12;
  static_assert(kCategoryOffset + 4 == kEncodedSize);
  static_assert(kCategoryOffset == kKeySize);

  int32_t self_offset = -1;
  int32_t month = 0;
  int32_t day = 0;
  int32_t category = kFirstCategory;

  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes
  static AnniversaryRecord DecodeFrom(const uint8_t* src);

  friend bool operator==(const AnniversaryRecord&, const AnniversaryRecord&) = default;
};

// The variable part of a record: the text and one zero byte.
std::string StoredAnniversaryText(std::string_view text);
// The text of a variable part: up to its first zero byte.
std::string AnniversaryTextOf(std::string_view variable_part);

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_RECORD_H_
