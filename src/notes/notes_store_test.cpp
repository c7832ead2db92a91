// The stored bytes of the notes: notes.tem and a note text's record in
// organiz.fl, read at their layout offsets.
#include <string>

#include "common/coding.h"
#include "dates/date.h"
#include "daystore/day_record.h"
#include "daystore/day_slot.h"
#include "notes/folder_table.h"
#include "notes/note_record.h"
#include "testing/notes_testing.h"

namespace tarvok {
namespace {

using NotesBytesTest = NotesFixture;

const uint8_t* U(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

TEST_F(NotesBytesTest, FreshFolderFileHoldsThreeFoldersWithPrivateCurrent) {
  const std::string bytes = FileBytes(dir_.File("notes.tem"));
  ASSERT_EQ(bytes.size(), 270u);
  const char* names[] = {"Private", "Business", "Daily"};
  for (int f = 0; f < 10; ++f) {
    const uint8_t* e = U(bytes) + 27 * f;
    SCOPED_TRACE(f);
    if (f < 3) {
      EXPECT_EQ(e[0], 1);
      EXPECT_EQ(DecodeText(e + 1, 20), names[f]);
      EXPECT_EQ(e[21], 0xFF);
      EXPECT_EQ(DecodeFixed32(e + 22), 0u);
      EXPECT_EQ(e[26], f == 0 ? 1 : 0);
    } else {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(e), 27), std::string(27, '\0'));
    }
  }
  EXPECT_TRUE(service_.Titles(0).empty());
  EXPECT_FALSE(fs_.Exists(dir_.File("notes.tem.new")));
}

TEST_F(NotesBytesTest, TextIsARecordOfItsFolderAnchorChain) {
  int32_t offset = -1;
  ASSERT_EQ(service_.AddText(2, "Shopping", "milk\r\neggs", &offset), NoteOutcome::kDone);
  workspace_.Close();
  const std::string fl = FileBytes(dir_.File("organiz.fl"));
  // Folder 2 hangs from 1997-01-03.
  const uint8_t* slot = U(fl) + 29 * DayNumber(1997, 1, 3);
  EXPECT_EQ(DecodeInt32(slot + DaySlot::kAnchorHeadOffset), offset);
  const uint8_t* r = U(fl) + offset;
  EXPECT_EQ(DecodeInt32(r + 0), -1);     // the only record
  EXPECT_EQ(DecodeFixed32(r + 4), 11u);  // text and its zero
  const uint8_t* fixed = r + 8;
  EXPECT_EQ(DecodeText(fixed + 0, 21), "Shopping");
  EXPECT_EQ(DecodeInt32(fixed + 21), -1);      // not linked
  EXPECT_EQ(DecodeInt32(fixed + 25), offset);  // its own location
  EXPECT_EQ(fixed[29], 2);                     // folder
  EXPECT_EQ(DecodeInt32(fixed + 30), 0);       // the first id
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(fixed + 34), 11),
            std::string("milk\r\neggs\0", 11));
  // The folder's count followed.
  const std::string tem = FileBytes(dir_.File("notes.tem"));
  EXPECT_EQ(DecodeFixed32(U(tem) + 27 * 2 + 22), 1u);
}

TEST(NoteRecordTest, EncodeAndDecodeAgree) {
  NoteRecord r{"Twenty bytes title..", 3, 123456, 9, 77};
  uint8_t bytes[NoteRecord::kEncodedSize];
  r.EncodeTo(bytes);
  EXPECT_EQ(NoteRecord::DecodeFrom(bytes), r);
  // A longer title is cut to 20 bytes, leaving the terminating zero.
  r.title = "Twenty-one bytes titl";
  r.EncodeTo(bytes);
  EXPECT_EQ(bytes[20], 0);
  EXPECT_EQ(NoteRecord::DecodeFrom(bytes).title, "Twenty-one bytes tit");
}

}  // namespace
}  // namespace tarvok
