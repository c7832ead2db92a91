/*
 * Decodes the bytes of an uncompressed 1-, 4-, 8- or 24-bit bitmap into top-row-first 0xAARRGGBB
 * pixels, checking every header size, count and offset against the byte length before anything is
 * read. LoadBitmap reads one whole file of bounded size through LoadOne and hands the bytes to
 * DecodeBitmap. If that fails, it retries with a file of the same name in the workspace directory.
 * PaletteColour turns a palette index into a colour, and DecodeBitmap proves the palette's bounds
 * before any lookup.
 */
#include "address/bitmap_file.h"

#include "common/coding.h"

namespace tarvok {
namespace {

const uint8_t* At(std::string_view bytes, size_t offset) {
  return reinterpret_cast<const uint8_t*>(bytes.data()) + offset;
}

// Each palette entry is 4 bytes stored blue, green, red. For example, the bytes 00 80 FF give
// 0xFFFF8000. DecodeBitmap has already checked that all `colours` entries lie inside `bytes`, so
// any index below `colours` is in range.
uint32_t PaletteColour(std::string_view bytes, size_t palette, int index, int colours) {
  // An index past the palette is drawn black rather than read from elsewhere.
  if (index >= colours) return 0xFF000000u;
  const uint8_t* bgr = At(bytes, palette + 4 * static_cast<size_t>(index));
  return 0xFF000000u | (uint32_t{bgr[2]} << 16) | (uint32_t{bgr[1]} << 8) | bgr[0];
}

}  // namespace

bool DecodeBitmap(std::string_view bytes, Bitmap* bitmap) {
  const uint64_t file_size = bytes.size();
  // At least 54 bytes are needed, so every fixed header field read below, the last being clrUsed
  // at 46 to 49, lies inside the bytes.
  if (file_size < kBitmapFileHeaderSize + kBitmapInfoHeaderSize) return false;
  if (bytes[0] != 'B' || bytes[1] != 'M') return false;
  uint32_t off_bits = DecodeFixed32(At(bytes, 10));
  uint32_t info_size = DecodeFixed32(At(bytes, 14));
  // The palette starts right after this header, so its size must be one of the three known
  // lengths.
  if (info_size != 40 && info_size != 108 && info_size != 124) return false;
  int32_t width = DecodeInt32(At(bytes, 18));
  int32_t height = DecodeInt32(At(bytes, 22));
  uint16_t planes = DecodeFixed16(At(bytes, 26));
  uint16_t bit_count = DecodeFixed16(At(bytes, 28));
  uint32_t compression = DecodeFixed32(At(bytes, 30));
  uint32_t clr_used = DecodeFixed32(At(bytes, 46));

  if (planes != 1 || compression != 0) return false;
  if (bit_count != 1 && bit_count != 4 && bit_count != 8 && bit_count != 24) return false;
  if (width <= 0 || height == 0 || height == INT32_MIN) return false;
  // The width and row count are multiplied in 64 bits, so even 2^31 - 1 times 2^31 cannot
  // overflow. The cap of 64 Mi pixels, for example 8192 x 8192, bounds the allocation.
  const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  if (static_cast<int64_t>(width) * rows > kMaxBitmapPixels) return false;

  int64_t colours = 0;
  if (bit_count != 24) {
    // With clrUsed 0, an 8-bit file gets 256 colours. A clrUsed of 257 is refused. For 24-bit
    // files `colours` stays 0: no palette is read, and clrUsed is ignored.
    const int64_t most = int64_t{1} << bit_count;
    colours = clr_used == 0 ? most : clr_used;
    if (colours > most) return false;
  }
  // For example, a 40-byte header and 3 colours give palette = 54 and palette_end = 66.
  const uint64_t palette = kBitmapFileHeaderSize + uint64_t{info_size};
  const uint64_t palette_end = palette + 4 * static_cast<uint64_t>(colours);
  if (palette_end > file_size) return false;

  // The image size is computed, never taken from the header: a header that
  // understates it would send the reader past the end.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bit_count + 31) / 32) * 4;
  // Rows are padded to whole 4-byte words. Five 4-bit pixels take 20 bits, which rounds up to a
  // 4-byte stride. Three 24-bit pixels take 72 bits, which rounds up to 12 bytes.
  const uint64_t image_size = stride * static_cast<uint64_t>(rows);
  const uint64_t pixels_at = off_bits == 0 ? palette_end : off_bits;
  // The subtraction is only reached once pixels_at <= file_size, thanks to the short-circuit `||`,
  // so it cannot wrap.
  if (pixels_at < palette_end || pixels_at > file_size || image_size > file_size - pixels_at) {
    return false;
  }

  // The picture is built in a local and moved into *bitmap only after the loops, so a refusal
  // leaves the caller's Bitmap as it was.
  Bitmap out;
  out.width = width;
  // The height is always the positive row count, even for a top-down file.
  out.height = static_cast<int>(rows);
  out.bit_count = bit_count;
  out.colours = static_cast<int>(colours);
  out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(rows));
  for (int64_t y = 0; y < rows; ++y) {
    // Bottom-up files keep the bottom row first.
    int64_t stored_row = height > 0 ? rows - 1 - y : y;
    // With 4 rows stored bottom up, output row 0 reads stored row 3.
    const uint8_t* row = At(bytes, pixels_at + static_cast<uint64_t>(stored_row) * stride);
    uint32_t* dst = out.pixels.data() + y * width;
    for (int32_t x = 0; x < width; ++x) {
      switch (bit_count) {
        case 1:
          // The most significant bit is the leftmost pixel. For example, x = 2 takes bit 5 of
          // row[0].
          dst[x] = PaletteColour(bytes, palette, (row[x / 8] >> (7 - x % 8)) & 1, out.colours);
          break;
        case 4:
          // The high nibble is the left pixel. For example, x = 1 takes the low nibble of row[0].
          dst[x] = PaletteColour(bytes, palette, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF,
                                 out.colours);
          break;
        case 8:
          dst[x] = PaletteColour(bytes, palette, row[x], out.colours);
          break;
        default: {
          // A 24-bit pixel is stored blue, green, red, with no palette.
          const uint8_t* bgr = row + 3 * static_cast<size_t>(x);
          dst[x] = 0xFF000000u | (uint32_t{bgr[2]} << 16) | (uint32_t{bgr[1]} << 8) | bgr[0];
        }
      }
    }
  }
  *bitmap = std::move(out);
  return true;
}

namespace {

bool LoadOne(FileSystem& fs, const std::string& path, Bitmap* bitmap) {
  int64_t size = fs.FileSize(path);
  // A size that could not be read (negative) or one above 256 MiB is refused before any bytes are
  // read.
  if (size < 0 || size > kMaxBitmapFileSize) return false;
  std::string bytes;
  return ReadWholeFile(fs, path, &bytes) && DecodeBitmap(bytes, bitmap);
}

}  // namespace

// For example, "/gone/elsewhere/face.bmp" falls back to "face.bmp" in the workspace directory.
// Either slash style separates the name. A path that ends in a separator gives an empty name and
// fails, as does an empty path.
bool LoadBitmap(FileSystem& fs, const std::string& path, const std::string& workspace_directory,
                Bitmap* bitmap) {
  if (path.empty()) return false;
  if (LoadOne(fs, path, bitmap)) return true;
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || workspace_directory.empty()) return false;
  return LoadOne(fs, JoinPath(workspace_directory, name), bitmap);
}

}  // namespace tarvok
