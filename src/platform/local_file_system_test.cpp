/*
 * Checks the local file system's open rules and its read semantics. A read-write sharer lets other
 * sharers in but refuses an exclusive opener, and an exclusive holder refuses every other opener.
 * A refused truncating open leaves the held file's bytes alone, and a missing file reports not
 * found. ReadAt succeeds only when every requested byte exists, while ReadUpTo returns the count
 * it got.
 */
#include <gtest/gtest.h>

#include "platform/file.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

TEST(LocalFileSystemTest, ShareModesConflictAsSharingViolations) {
  TempDir dir;
  FileSystem& fs = LocalFileSystem();
  std::string path = dir.File("organiz.fl");

  OpenResult shared = fs.Open(path, Access::kReadWrite, Share::kReadWrite, Disposition::kOpenOrCreate);
  ASSERT_EQ(shared.status, OpenStatus::kOk);
  // kOpenOrCreate on a path inside a fresh temporary folder has to create the file, so created is
  // true.
  EXPECT_TRUE(shared.created);
  // Another sharer gets in; an exclusive opener does not.
  EXPECT_EQ(fs.Open(path, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting).status,
            OpenStatus::kOk);
  // Share::kNone allows no other opener, so it conflicts with the sharer still held.
  EXPECT_EQ(fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting).status,
            OpenStatus::kSharingViolation);
  // Dropping the first handle releases its share; the unnamed results above were temporaries,
  // destroyed at the end of their expressions.
  shared.file.reset();
  OpenResult exclusive = fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
  ASSERT_EQ(exclusive.status, OpenStatus::kOk);
  EXPECT_FALSE(exclusive.created);
  EXPECT_EQ(fs.Open(path, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting).status,
            OpenStatus::kSharingViolation);
  // A held file is never emptied by a refused truncating open.
  ASSERT_TRUE(exclusive.file->WriteAt(0, "abc", 3));
  // kCreateAlways would truncate; because the open is refused, the 3 written bytes stay.
  EXPECT_EQ(fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways).status,
            OpenStatus::kSharingViolation);
  EXPECT_EQ(exclusive.file->Size(), 3);

  EXPECT_EQ(fs.Open(dir.File("missing"), Access::kRead, Share::kNone, Disposition::kOpenExisting).status,
            OpenStatus::kNotFound);
}

TEST(LocalFileSystemTest, ShortReadsFail) {
  TempDir dir;
  OpenResult f = LocalFileSystem().Open(dir.File("f"), Access::kReadWrite, Share::kNone,
                                        Disposition::kCreateAlways);
  ASSERT_EQ(f.status, OpenStatus::kOk);
  ASSERT_TRUE(f.file->WriteAt(0, "12345", 5));
  char buf[8];
  EXPECT_TRUE(f.file->ReadAt(1, buf, 4));
  // Offset 2 plus 4 bytes reaches 6, past the 5-byte end, so ReadAt fails.
  EXPECT_FALSE(f.file->ReadAt(2, buf, 4));
  // ReadUpTo from offset 2 gets only the 3 bytes "345" that exist.
  EXPECT_EQ(f.file->ReadUpTo(2, buf, 8), 3);
}

}  // namespace
}  // namespace tarvok
