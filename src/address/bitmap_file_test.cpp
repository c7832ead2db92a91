/*
 * Tests DecodeBitmap on files built field by field by MakeBitmap. The cases cover every depth and
 * both row orders, a table of damaged or lying headers that must each be refused with the output
 * untouched, every truncation of a good file, and thousands of randomly corrupted files. A last
 * test checks LoadBitmap's fallback to a same-named file in the workspace directory.
 */
#include "address/bitmap_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/coding.h"
#include "platform/file.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// A bitmap file built field by field: `palette` colours as 0xRRGGBB, rows
// given top row first as their packed bytes (padding added here).
std::string MakeBitmap(int width, int height, int bits, const std::vector<uint32_t>& palette,
                       const std::vector<std::vector<uint8_t>>& rows_top_first) {
  // The stride uses the same 4-byte row padding as the decoder.
  const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  // offBits points right after the palette, and clrUsed is set to the palette's length. An empty
  // palette, as for 24-bit files, writes clrUsed 0. The zero-filled vector leaves compression at
  // 0.
  const size_t pixels_at = 14 + 40 + 4 * palette.size();
  std::vector<uint8_t> b(pixels_at + stride * rows_top_first.size(), 0);
  b[0] = 'B';
  b[1] = 'M';
  EncodeFixed32(&b[2], static_cast<uint32_t>(b.size()));
  EncodeFixed32(&b[10], static_cast<uint32_t>(pixels_at));
  EncodeFixed32(&b[14], 40);
  EncodeInt32(&b[18], width);
  EncodeInt32(&b[22], height);
  EncodeFixed16(&b[26], 1);
  EncodeFixed16(&b[28], static_cast<uint16_t>(bits));
  EncodeFixed32(&b[46], static_cast<uint32_t>(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i) {
    // Palette entries are written blue, green, red, with the fourth byte left zero.
    b[54 + 4 * i] = palette[i] & 0xFF;
    b[55 + 4 * i] = (palette[i] >> 8) & 0xFF;
    b[56 + 4 * i] = (palette[i] >> 16) & 0xFF;
  }
  for (size_t r = 0; r < rows_top_first.size(); ++r) {
    // Positive heights store the bottom row first.
    size_t stored = height > 0 ? rows_top_first.size() - 1 - r : r;
    // A positive height stores the top row last, so the decoder has to flip it back.
    std::copy(rows_top_first[r].begin(), rows_top_first[r].end(),
              b.begin() + pixels_at + stored * stride);
  }
  return std::string(b.begin(), b.end());
}

// The colours carry no alpha; the checks OR in 0xFF000000.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// In the 1-bit case, 0b101 gives white, black, white. The 4-bit bytes 0x01 0x20 give the indexes
// 0, 1 and 2. The 24-bit bytes FF 00 00 read as blue, and 00 80 40 as 0x408000.
TEST(BitmapFileTest, ReadsEachDepth) {
  struct Case {
    const char* name;
    std::string file;
    int width, height;
    std::vector<uint32_t> expected;  // top row first, 0xRRGGBB
  } cases[] = {
      {"1-bit",
       MakeBitmap(3, 2, 1, {0, kWhite}, {{0b10100000}, {0b01000000}}),
       3,
       2,
       {kWhite, 0, kWhite, 0, kWhite, 0}},
      {"4-bit",
       MakeBitmap(3, 1, 4, {kRed, kGreen, kBlue}, {{0x01, 0x20}}),
       3,
       1,
       {kRed, kGreen, kBlue}},
      {"8-bit top down",
       MakeBitmap(2, -2, 8, {kRed, kGreen, kBlue}, {{2, 1}, {0, 0}}),
       2,
       2,
       {kBlue, kGreen, kRed, kRed}},
      {"8-bit index past the palette is black", MakeBitmap(1, 1, 8, {kWhite}, {{7}}), 1, 1, {0}},
      {"24-bit",
       MakeBitmap(2, 1, 24, {}, {{0xFF, 0, 0, 0x00, 0x80, 0x40}}),
       2,
       1,
       {kBlue, 0x408000}},
  };
  for (const Case& c : cases) {
    Bitmap bitmap;
    ASSERT_TRUE(DecodeBitmap(c.file, &bitmap)) << c.name;
    EXPECT_EQ(bitmap.width, c.width) << c.name;
    // The expected heights are positive even for the file stored with height -2.
    EXPECT_EQ(bitmap.height, c.height) << c.name;
    ASSERT_EQ(bitmap.pixels.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(bitmap.pixels[i], 0xFF000000u | c.expected[i]) << c.name << " pixel " << i;
    }
  }
}

TEST(BitmapFileTest, RefusesDamagedAndLyingHeaders) {
  // The good file is 78 bytes: 54 bytes of headers, an 8-byte palette and four 4-byte rows of
  // index 0. with() overwrites one 4-byte or 2-byte little-endian field.
  const std::string good =
      MakeBitmap(4, 4, 8, {kRed, kGreen}, std::vector<std::vector<uint8_t>>(4));
  auto with = [&](size_t offset, uint32_t value, int width = 4) {
    std::string bad = good;
    auto* raw = reinterpret_cast<uint8_t*>(bad.data());
    if (width == 4)
      EncodeFixed32(raw + offset, value);
    else
      EncodeFixed16(raw + offset, static_cast<uint16_t>(value));
    return bad;
  };
  // "Wider" and "taller" make the computed image 32 or 20 bytes against the 16 bytes present.
  // "Pixels past the end" puts offBits at exactly 78, leaving no room for any row.
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"no signature", "XY" + good.substr(2)},
      {"the old 12-byte header", with(14, 12)},
      {"a header size beyond the file", with(14, 0xFFFFFFF0u)},
      {"zero width", with(18, 0)},
      {"negative width", with(18, 0xFFFFFFFFu)},
      {"zero height", with(22, 0)},
      {"the most negative height", with(22, 0x80000000u)},
      {"huge dimensions", with(18, 0x7FFFFFFFu)},
      {"wider than the pixels", with(18, 5)},
      {"taller than the pixels", with(22, 5)},
      {"two planes", with(26, 2, 2)},
      {"a depth of 3", with(28, 3, 2)},
      {"a depth of 32", with(28, 32, 2)},
      {"run-length coded", with(30, 1)},
      {"more colours than the depth allows", with(46, 257)},
      {"a palette past the end", with(46, 0x40000000u)},
      {"pixels past the end", with(10, static_cast<uint32_t>(good.size()))},
      {"pixels inside the palette", with(10, 20)},
      {"offset past the end", with(10, 0xFFFFFFFFu)},
  };
  Bitmap bitmap;
  ASSERT_TRUE(DecodeBitmap(good, &bitmap));
  for (const Case& c : cases) {
    Bitmap untouched;
    EXPECT_FALSE(DecodeBitmap(c.file, &untouched)) << c.name;
    // An empty pixel vector shows that a refusal wrote nothing into the output.
    EXPECT_TRUE(untouched.pixels.empty()) << c.name;
  }
  // Every cut of a good file is refused.
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(DecodeBitmap(good.substr(0, n), &bitmap)) << n;
  }
}

TEST(BitmapFileTest, RandomlyDamagedFilesNeverReadOutside) {
  // Whatever the bytes, the reader either decodes a picture whose size
  // matches its header or refuses; under the sanitizers it never reads out of
  // bounds.
  std::mt19937 random(1234);
  // The fixed seed makes every run damage the same bytes. The good file is 5 x 3 at 4 bits: 78
  // bytes with 4-byte rows.
  const std::string good =
      MakeBitmap(5, 3, 4, {kRed, kGreen, kBlue}, std::vector<std::vector<uint8_t>>(3));
  for (int round = 0; round < 5000; ++round) {
    std::string file = good;
    int flips = 1 + random() % 4;
    // About two flips in three hit the 54 header bytes.
    for (int i = 0; i < flips; ++i) {
      // Mostly the headers, where the sizes and offsets live.
      size_t at = random() % 3 == 0 ? random() % file.size() : random() % 54;
      file[at] = static_cast<char>(random());
    }
    // In a quarter of the rounds, the file is cut or padded with zeros to up to 39 bytes past its
    // length.
    if (random() % 4 == 0) file.resize(random() % (file.size() + 40));
    Bitmap bitmap;
    if (DecodeBitmap(file, &bitmap)) {
      // Whatever the damage, a decoded picture must hold exactly width x height pixels.
      EXPECT_EQ(bitmap.pixels.size(), static_cast<size_t>(bitmap.width) * bitmap.height);
    }
  }
}

TEST(BitmapFileTest, LoadsFromTheWorkspaceWhenTheStoredPathIsGone) {
  TempDir dir;
  std::string file = MakeBitmap(1, 1, 24, {}, {{1, 2, 3}});
  {
    // The handle's scope ends before the loads read the file.
    OpenResult f = LocalFileSystem().Open(dir.File("face.bmp"), Access::kReadWrite, Share::kNone,
                                          Disposition::kCreateAlways);
    ASSERT_TRUE(f.file->WriteAt(0, file.data(), file.size()));
  }
  Bitmap bitmap;
  EXPECT_TRUE(LoadBitmap(LocalFileSystem(), "/gone/elsewhere/face.bmp", dir.path(), &bitmap));
  // The bytes 1, 2, 3 are blue, green, red, giving 0xFF030201.
  EXPECT_EQ(bitmap.pixels.at(0), 0xFF030201u);
  EXPECT_FALSE(LoadBitmap(LocalFileSystem(), "/gone/other.bmp", dir.path(), &bitmap));
  EXPECT_FALSE(LoadBitmap(LocalFileSystem(), "", dir.path(), &bitmap));
}

}  // namespace
}  // namespace tarvok
