/*
 * Checks both key orders by the sign of their results: case folding, prefixes, unsigned bytes and
 * where text comparison stops, and signed order at the 32-bit extremes for integers.
 */
#include "keyed/keyed_compare.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/coding.h"

namespace tarvok {
namespace {

// Reduces a result to -1, 0 or 1, since CompareTextNoCase returns a byte difference rather than
// its sign.
int Sign(int v) { return (v > 0) - (v < 0); }

// Copies each string into a zero-filled 80-byte key, so a shorter string ends in 0 bytes and a
// longer one is cut at 80.
int Text(const std::string& a, const std::string& b, size_t length = 80) {
  uint8_t x[80] = {};
  uint8_t y[80] = {};
  std::memcpy(x, a.data(), std::min(a.size(), sizeof(x)));
  std::memcpy(y, b.data(), std::min(b.size(), sizeof(y)));
  return Sign(CompareTextNoCase(x, y, length));
}

TEST(KeyedCompareTest, TextIgnoresCaseAndPutsPrefixesFirst) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"SMITH", "smith", 0},
      {"smith", "smithson", -1},
      {"Smithson", "SMITH", 1},
      {"abc", "abd", -1},
      {"", "a", -1},
      {"", "", 0},
      {"Zeta", "alpha", 1},
      {"a_b", "aBc", -1},               // '_' (0x5f) sorts before 'b' (0x62)
      {"\xc3\xa9t\xc3\xa9", "zed", 1},  // bytes compare unsigned
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.a, c.b), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(KeyedCompareTest, TextStopsAtTheTerminatorAndTheLength) {
  uint8_t a[8] = {'a', 'b', 0, 'x', 'x', 0, 0, 0};
  uint8_t b[8] = {'A', 'B', 0, 'y', 'y', 0, 0, 0};
  EXPECT_EQ(CompareTextNoCase(a, b, 8), 0);
  // With length 3 only "abc" is compared, so the differing fourth bytes are never read.
  EXPECT_EQ(Text("abcX", "abcY", 3), 0);
  EXPECT_EQ(Text("abcX", "abcY", 4), -1);
}

TEST(KeyedCompareTest, Int32IsSignedNumericOrder) {
  uint8_t a[4], b[4];
  struct Case {
    int32_t a, b;
    int sign;
  } cases[] = {{-1, 1, -1}, {256, 1, 1}, {7, 7, 0}, {INT32_MIN, INT32_MAX, -1}};
  for (const Case& c : cases) {
    EncodeInt32(a, c.a);
    EncodeInt32(b, c.b);
    EXPECT_EQ(Sign(CompareInt32(a, b, 4)), c.sign) << c.a << " vs " << c.b;
  }
}

}  // namespace
}  // namespace tarvok
