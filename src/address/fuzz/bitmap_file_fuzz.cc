// A libFuzzer target for the picture reader: every input is either refused or
// decoded into exactly width x height pixels, and nothing is read outside it.
//
//   clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined \
//       -Ibuild/rooms/address -Ibuild/rooms/platform -Ibuild/rooms/common \
//       src/address/fuzz/bitmap_file_fuzz.cc src/address/bitmap_file.cpp \
//       src/common/coding.cpp src/platform/local_file_system.cpp -o bitmap_file_fuzz
//   ./bitmap_file_fuzz -max_len=4096
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "address/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvok::Bitmap bitmap;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (tarvok::DecodeBitmap(bytes, &bitmap) &&
      bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height) {
    std::abort();
  }
  return 0;
}
