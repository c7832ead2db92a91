/*
 * Checks the byte order of the integer helpers, and how fixed text fields are cut, zero-filled and
 * read back.
 */
#include "common/coding.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(CodingTest, IntegersAreLittleEndian) {
  uint8_t b[4];
  EncodeInt32(b, -2);
  EXPECT_EQ(b[0], 0xFE);
  EXPECT_EQ(b[3], 0xFF);
  EXPECT_EQ(DecodeInt32(b), -2);
  // 106140 is 0x00019E9C, stored lowest byte first.
  EncodeFixed32(b, 106140);
  EXPECT_EQ(b[0], 0x9C);
  EXPECT_EQ(b[1], 0x9E);
  EXPECT_EQ(b[2], 0x01);
  EXPECT_EQ(DecodeFixed32(b), 106140u);
  EncodeInt16(b, -1);
  EXPECT_EQ(DecodeFixed16(b), 0xFFFF);
}

TEST(CodingTest, TextFieldsAreCutWholeAndZeroFilled) {
  uint8_t field[6];
  // Prefilled with 'x', so the check sees the encoder zero-fill the unused bytes.
  std::memset(field, 'x', sizeof field);
  EncodeText(field, sizeof field, "ab");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 6), std::string("ab\0\0\0\0", 6));
  // "é" is two bytes: it must not be cut in half at the field's end.
  EncodeText(field, sizeof field, "abcd\xC3\xA9");
  // Six bytes in a six-byte field leave room for five, and the fifth falls inside 'é', so the cut
  // steps back to four.
  EXPECT_EQ(DecodeText(field, sizeof field), "abcd");
  EncodeText(field, sizeof field, "abc\xC3\xA9");
  EXPECT_EQ(DecodeText(field, sizeof field), "abc\xC3\xA9");
  // With no NUL inside, the whole width is read.
  uint8_t full[3] = {'a', 'b', 'c'};
  EXPECT_EQ(DecodeText(full, 3), "abc");
}

}  // namespace
}  // namespace tarvok
