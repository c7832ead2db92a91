/*
 * Reads and writes whole files straight on the local disk, not through any file system a test
 * injects, and reports failures as gtest failures tagged with the path.
 */
#include "testing/file_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/file.h"

namespace tarvok {

std::string FileBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(LocalFileSystem(), path, &bytes)) << path;
  return bytes;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // ASSERT_NE returns from this function on failure, so nothing is written.
  ASSERT_NE(file, nullptr) << path;
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size()) << path;
  EXPECT_EQ(std::fclose(file), 0) << path;
}

}  // namespace tarvok
