// The reader of the bitmap pictures an address entry can show. The files come
// from anywhere, so every size, count and offset is checked against the
// file's own length before it is used; a file that does not hold what its
// headers claim is refused, never read past its end.
//
// File header, 14 bytes:
//
//   OFFSET  SIZE  FIELD       CONTENT
//        0     2  type        "BM"
//        2     4  size        the file's size (not trusted)
//        6     4  reserved
//       10     4  offBits     where the pixels start; 0: after the palette
//
// Information header, 40 bytes (or a later, longer one that begins with it;
// the 12-byte header of old files is refused):
//
//   OFFSET  SIZE  FIELD       CONTENT
//       14     4  size        40, 108 or 124
//       18     4  width       signed, > 0
//       22     4  height      signed; negative: the rows run top down
//       26     2  planes      1
//       28     2  bitCount    1, 4, 8 or 24
//       30     4  compression 0 (none); packed or coded pixels are refused
//       34     4  sizeImage   0: computed from width, depth and height
//       38     8  resolution  not read
//       46     4  clrUsed     colours in the palette; 0: 2^bitCount below 24 bits
//       50     4  clrImportant not read
//
// The palette follows the information header: 4 bytes a colour (blue, green,
// red, unused). Rows are padded to 4 bytes and run bottom up unless the
// height is negative.
#ifndef TARVOK_ADDRESS_BITMAP_FILE_H_
#define TARVOK_ADDRESS_BITMAP_FILE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace tarvok {

inline constexpr size_t kBitmapFileHeaderSize = 14;
inline constexpr size_t kBitmapInfoHeaderSize = 40;
// Larger pictures are refused rather than allocated.
inline constexpr int64_t kMaxBitmapPixels = 64LL * 1024 * 1024;
inline constexpr int64_t kMaxBitmapFileSize = 256LL * 1024 * 1024;

struct Bitmap {
  int width = 0;
  int height = 0;
  int bit_count = 0;
  int colours = 0;  // palette entries used
  // width x height pixels, top row first, each 0xAARRGGBB with alpha 255.
  std::vector<uint32_t> pixels;
};

// Decodes a whole file's bytes; false, with *bitmap untouched, for anything
// that is not a complete uncompressed 1-, 4-, 8- or 24-bit bitmap.
bool DecodeBitmap(std::string_view bytes, Bitmap* bitmap);

// Loads the picture at `path`, else a file of the same name in
// `workspace_directory`. False when neither can be read and decoded.
bool LoadBitmap(FileSystem& fs, const std::string& path, const std::string& workspace_directory,
                Bitmap* bitmap);

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_BITMAP_FILE_H_
