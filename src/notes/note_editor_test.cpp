// The Mini Editor's rules: widening, import and export, Find Text, the
// colour, and its OK in both modes; and the Notes data line.
#include "notes/note_editor.h"

#include <optional>
#include <string>
#include <vector>

#include "common/string_ids.h"
#include "notes/note_colour.h"
#include "notes/notes_export.h"
#include "platform/profile_file.h"
#include "testing/notes_testing.h"

namespace tarvok {
namespace {

using NoteEditorTest = NotesFixture;

// Each threshold is checked one byte below and at its bound.
TEST(NoteEditorRules, WideningFollowsTheTextLength) {
  const std::pair<size_t, int> cases[] = {{0, 0},      {519, 0},    {520, 50},   {1039, 50},
                                          {1040, 80},  {2039, 80},  {2040, 100}, {4039, 100},
                                          {4040, 200}, {30000, 200}};
  for (auto [length, pixels] : cases) EXPECT_EQ(EditorWidening(length), pixels) << length;
}

TEST(NoteEditorRules, FindTextForwardAndBackwardWithAndWithoutCase) {
  // The three spellings start at 0 ("Tea"), 10 ("tea") and 20 ("TEA"); the text is 24 bytes.
  const std::string text = "Tea, then tea, then TEA.";
  struct Case {
    std::string what;
    size_t from;
    bool forward, match_case;
    std::optional<size_t> at;
  } cases[] = {
      {"tea", 0, true, false, 0},       {"tea", 1, true, false, 10},  {"tea", 0, true, true, 10},
      {"tea", 11, true, true, {}},      {"TEA", 24, false, true, 20}, {"tea", 20, false, false, 10},
      {"tea", 10, false, false, 0},     {"tea", 0, false, false, {}}, {"", 0, true, false, {}},
      {"then TEA.", 0, true, true, 15},
  };
  // Each failure names the search text, start and direction.
  for (const Case& c : cases) {
    EXPECT_EQ(FindInNote(text, c.what, c.from, c.forward, c.match_case), c.at)
        << c.what << " from " << c.from << (c.forward ? " forward" : " backward");
  }
}

// A new editor starts empty, so OK is disabled until the import succeeds.
TEST_F(NoteEditorTest, ImportTakesFilesBelow30000Bytes) {
  WriteFileBytes(dir_.File("ok.txt"), std::string(29999, 'a'));
  WriteFileBytes(dir_.File("big.txt"), std::string(30000, 'a'));
  NoteEditor editor = NoteEditor::ForNew(service_, 0, "Imported");
  EXPECT_FALSE(editor.OkEnabled());
  // The 30000-byte file and the missing file are refused in turn, and the text stays empty after
  // both.
  EXPECT_EQ(editor.Import(fs_, dir_.File("big.txt"), host_), kStrNoteFileTooBig);
  EXPECT_EQ(editor.Import(fs_, dir_.File("none.txt"), host_), kStrNoteOpenFailed);
  EXPECT_TRUE(editor.text().empty());
  EXPECT_EQ(editor.Import(fs_, dir_.File("ok.txt"), host_), 0);
  EXPECT_EQ(editor.text().size(), 29999u);
  // 29999 bytes is past 4040, hence the largest widening.
  EXPECT_EQ(editor.Widening(), 200);
  // The host is told only of the two failures, in order; the successful import shows nothing.
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrNoteFileTooBig, kStrNoteOpenFailed}));

  // The first Ok of a new editor adds the text and turns the editor into one for the stored text.
  ASSERT_EQ(editor.Ok(), NoteOutcome::kDone);
  EXPECT_FALSE(editor.is_new());
  // The stored text, exported, gives back the imported bytes unchanged.
  EXPECT_EQ(ExportNoteFile(fs_, dir_.File("out.txt"), Text(0, "Imported")), 0);
  EXPECT_EQ(FileBytes(dir_.File("out.txt")), std::string(29999, 'a'));
  // The missing directory makes the open fail, giving the create-failed message.
  EXPECT_EQ(ExportNoteFile(fs_, dir_.File("no/such/dir/out.txt"), "x"), kStrNoteCreateFailed);
}

TEST_F(NoteEditorTest, OkStoresANewTextOnceAndAChangedOneInPlace) {
  NoteEditor editor = NoteEditor::ForNew(service_, 1, "Plan");
  editor.set_text("first");
  ASSERT_EQ(editor.Ok(), NoteOutcome::kDone);
  editor.set_text("second");
  // The second Ok changes the text in place: the folder's count stays 1.
  ASSERT_EQ(editor.Ok(), NoteOutcome::kDone);  // now the stored text
  EXPECT_EQ(Text(1, "Plan"), "second");
  EXPECT_EQ(service_.folders().entry(1).count, 1u);

  // The lookup ignores case, but the editor carries the stored title.
  std::optional<NoteEditor> again = NoteEditor::ForExisting(service_, 1, "PLAN");
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->title(), "Plan");
  EXPECT_EQ(again->text(), "second");
  // With an empty text OK is disabled; Ok still calls ChangeText, which gives kRetry and leaves
  // the stored text alone.
  again->set_text("");
  EXPECT_FALSE(again->OkEnabled());
  EXPECT_EQ(again->Ok(), NoteOutcome::kRetry);
  EXPECT_EQ(Text(1, "Plan"), "second");
}

TEST_F(NoteEditorTest, ColourIsKeptInTheUserSettings) {
  ProfileFile settings(dir_.File("user.mli"));
  ASSERT_TRUE(settings.CreateIfMissing());
  // The first read finds no key, writes the default, and returns it; the next line checks the
  // decimal form.
  EXPECT_EQ(ReadNoteColour(settings), 0xFFFF00u);
  EXPECT_EQ(settings.Get("NotesEditColor", "brush"), "16776960");
  ASSERT_TRUE(WriteNoteColour(settings, 0x123456));
  EXPECT_EQ(ReadNoteColour(settings), 0x123456u);

  // A deep display gets all 13; a shallow one gets the 6 unmixed colours in table order.
  EXPECT_EQ(NoteColourChoices(true, 0xFFFF00).size(), 13u);
  EXPECT_EQ(NoteColourChoices(false, 0xFFFF00),
            (std::vector<uint32_t>{0xFFFF00, 0x00FFFF, 0x00FF00, 0xC0C0C0, 0x808080, 0xFFFFFF}));
  // A stored colour not offered is appended at the end.
  EXPECT_EQ(NoteColourChoices(false, 0x123456).back(), 0x123456u);
}

TEST(NotesDataLineTest, TitleAndTextQuotedWithCarriageReturnsAsBlanks) {
  std::string line;
  const std::vector<std::string> all = NotesFieldNames();
  ASSERT_TRUE(NoteDataLine("Shop", "milk\r\n\"eggs\"", all, ',', '"', &line));
  // Each field is quoted with the quote character; the carriage return becomes a blank, inner
  // quotes are kept as they are, and the line ends in CR LF.
  EXPECT_EQ(line, "\"Shop\",\"milk \n\"eggs\"\"\r\n");
  // With 'N' as the quote character and only "Text" chosen, the field comes out bare.
  ASSERT_TRUE(NoteDataLine("Shop", "x", {"Text"}, ';', 'N', &line));
  EXPECT_EQ(line, "x\r\n");
  EXPECT_EQ(NotesHeaderLine(all, '\t', 'N'), "Text Title\tText\r\n");
  // A text this long is refused and the output line is left empty.
  EXPECT_FALSE(NoteDataLine("T", std::string(42000, 'a'), all, ',', '"', &line));
  EXPECT_TRUE(line.empty());
}

}  // namespace
}  // namespace tarvok
