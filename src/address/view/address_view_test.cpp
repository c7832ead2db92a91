// The Address Book view on a temporary workspace, offscreen.
#include "address/view/address_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <memory>

#include "address/address_module.h"
#include "address/view/address_view_ids.h"
#include "address/view/type_editor_dialog.h"
#include "common/coding.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "platform/clock.h"
#include "shell/module_list.h"
#include "shell/view/frame_commands.h"
#include "shell/view/item_linking.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/workspace_view_test.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// Each view test runs on a fixed local date. The view is built lazily in View(), so a test can add
// data before the view reads the book. The destructor body drops the view before the fixture's
// members and base are torn down, because the view holds references into the workspace.
class AddressViewTest : public WorkspaceViewTest {
 protected:
  AddressViewTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 10, 0, 0}) {}
  ~AddressViewTest() override { view_.reset(); }

  // The context is the fixture's frame, scripted host, workspace and settings, with no window. The
  // view is resized and shown so the list has real geometry for RowCentre and for corner clicks.
  AddressView& View() {
    if (!view_) {
      view_ = std::make_unique<AddressView>(
          ViewContext{frame_, host_, workspace_.get(), national_, nullptr});
      view_->resize(1000, 600);
      view_->show();
    }
    return *view_;
  }
  QAbstractButton* Button(int id) { return FindControl<QAbstractButton>(&View(), id); }
  QLineEdit* Edit(int i) { return View().card()->edit(i); }

  // Types an entry on the card of the current tab and stores it.
  void Enter(const std::vector<QString>& texts) {
    Button(kIdNewEntry)->click();
    for (size_t i = 0; i < texts.size(); ++i) {
      Edit(static_cast<int>(i))->clear();
      QTest::keyClicks(Edit(static_cast<int>(i)), texts[i]);
    }
    Button(kIdOkChange)->click();
  }

  // Saves a snapshot for inspection only; nothing checks it.
  void Grab(const char* name) { View().grab().save(QString("/tmp/address_%1.png").arg(name)); }

  NationalSettings national_;
  std::unique_ptr<AddressView> view_;
};

// The workspace starts with two types, so the strip has three tabs. Under "All", New is disabled.
// On a type tab entries go in, and the page is ordered by the first field, so the second entry
// typed sorts first.
TEST_F(AddressViewTest, AllDisablesNewAndATypeTabEntersEntries) {
  View();
  EXPECT_EQ(View().tabs()->count(), 3);  // All, Friends, Business
  EXPECT_EQ(View().tabs()->tabText(0), Text(kStrAllTab));
  EXPECT_FALSE(Button(kIdNewEntry)->isEnabled());
  EXPECT_FALSE(Button(kIdOkChange)->isEnabled());
  EXPECT_FALSE(Button(kIdDeleteEntry)->isEnabled());

  View().tabs()->setCurrentIndex(1);
  ASSERT_TRUE(Button(kIdNewEntry)->isEnabled());
  Enter({"Smith", "555-1234", "1 Main St", "tea"});
  Enter({"Adams", "555-9"});
  ASSERT_EQ(View().book().page().size(), 2u);
  EXPECT_EQ(View().book().page()[0].fields[0], "Adams");
  EXPECT_EQ(View().editing(), AddressView::Editing::kNone);
  // The saved entry is shown, with Change and Delete ready.
  EXPECT_EQ(Edit(0)->text(), "Adams");
  EXPECT_EQ(Button(kIdOkChange)->text(), "&Change");
  EXPECT_TRUE(Button(kIdDeleteEntry)->isEnabled());

  // Change the shown entry's first field.
  View().SelectRow(1);
  EXPECT_EQ(Edit(2)->text(), "1 Main St");
  Button(kIdOkChange)->click();
  EXPECT_EQ(View().editing(), AddressView::Editing::kChange);
  Edit(0)->setText("Baker");
  Button(kIdOkChange)->click();
  EXPECT_EQ(View().book().page()[1].fields[0], "Baker");

  // An entry under the second type. Back under "All", the page holds all three, and the card shows
  // the selected entry's own fifth field while Delete stays disabled.
  View().tabs()->setCurrentIndex(2);
  Enter({"Acme", "555-5", "Road 1", "", "Acme Ltd"});
  View().tabs()->setCurrentIndex(0);
  EXPECT_EQ(View().book().page().size(), 3u);
  EXPECT_FALSE(Button(kIdNewEntry)->isEnabled());
  View().SelectRow(0);
  EXPECT_EQ(Edit(4)->text(), "Acme Ltd");  // the card shows the entry's own type
  EXPECT_FALSE(Button(kIdDeleteEntry)->isEnabled());
  Grab("all");
  View().tabs()->setCurrentIndex(1);
  View().SelectRow(0);
  Grab("friends");

  // Delete asks first.
  host_.AnswerNext(false);
  Button(kIdDeleteEntry)->click();
  EXPECT_EQ(View().book().page().size(), 2u);
  host_.AnswerNext(true);
  Button(kIdDeleteEntry)->click();
  EXPECT_EQ(View().book().page().size(), 1u);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrDeleteAddress, kStrDeleteAddress}));
}

// Seven one-field entries on a six-row page. PageDown leaves the seventh alone, and a second
// PageDown has nowhere to go and beeps. The square in the list's top-right corner turns back, Down
// selects row 0, and clicking the centre of row 2 shows the third entry.
TEST_F(AddressViewTest, PagesTurnByKeysAndArrows) {
  View().tabs()->setCurrentIndex(1);
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) Enter({name});
  // After this refresh the test expects a full first page of six.
  View().HandleCommand(kCmdRefresh, 0);
  ASSERT_EQ(View().book().page().size(), 6u);
  View().list()->setFocus();
  QTest::keyClick(View().list(), Qt::Key_PageDown);
  ASSERT_EQ(View().book().page().size(), 1u);
  EXPECT_EQ(View().book().page()[0].fields[0], "g");
  QTest::keyClick(View().list(), Qt::Key_PageDown);  // nothing further: a beep
  EXPECT_EQ(host_.beeps(), 1);
  // The top arrow square turns back.
  QTest::mouseClick(View().list(), Qt::LeftButton, {}, QPoint(View().list()->width() - 5, 5));
  EXPECT_EQ(View().book().page().size(), 6u);
  QTest::keyClick(View().list(), Qt::Key_Down);
  EXPECT_EQ(View().book().selected(), 0);
  QTest::mouseClick(View().list(), Qt::LeftButton, {}, View().list()->RowCentre(2));
  EXPECT_EQ(Edit(0)->text(), "c");
}

// Eight entries with the same first field are inserted straight into the book, bypassing the card.
// Each one chosen is reached from the second type's tab, which ShowEntry must leave for the
// entry's own tab. The entries chosen include ones beyond the first page of six.
TEST_F(AddressViewTest, GoToOfALinkSelectsTheEntryAmongItsNamesakes) {
  View().tabs()->setCurrentIndex(1);  // Friends
  std::vector<int32_t> records;
  for (int i = 0; i < 8; ++i) {
    AddressEntry entry;
    entry.fields[0] = "Brown";
    entry.fields[1] = "555-" + std::to_string(i);
    ASSERT_EQ(View().book().InsertEntry(&entry), kOk);
    records.push_back(entry.record_number);
  }
  // From the Business tab, which would hide a friend; eight Browns fill more
  // than a page. Under "All" the entry is shown where it is.
  for (int i : {0, 6, 7}) {
    View().tabs()->setCurrentIndex(2);
    View().HandleCommand(kCmdShowLinkedItem, records[i]);
    const AddressEntry* shown = View().book().selected_entry();
    ASSERT_NE(shown, nullptr) << i;
    EXPECT_EQ(shown->record_number, records[i]);
    EXPECT_EQ(View().tabs()->currentIndex(), 1);  // its own tab, where it can be changed
    EXPECT_TRUE(Button(kIdDeleteEntry)->isEnabled());
    EXPECT_EQ(Edit(1)->text().toStdString(), "555-" + std::to_string(i));
  }
  Grab("go_to");
  // Under "All" no tab change is needed, so the tab stays at 0.
  View().tabs()->setCurrentIndex(0);
  View().HandleCommand(kCmdShowLinkedItem, records[3]);
  EXPECT_EQ(View().tabs()->currentIndex(), 0);
  EXPECT_EQ(View().book().selected_entry()->record_number, records[3]);

  // A record that holds no entry: a beep, the card as it was.
  const int beeps = host_.beeps();
  // No entry is stored at this record number.
  View().HandleCommand(kCmdShowLinkedItem, 9999);
  EXPECT_EQ(host_.beeps(), beeps + 1);
  ASSERT_NE(View().book().selected_entry(), nullptr);
  EXPECT_EQ(View().book().selected_entry()->record_number, records[3]);
}

// An empty text is refused with kStrLookForEmpty. A lower-case prefix finds the capitalised entry
// and shows it on the card. A text past every entry is refused with kStrTextNotFound and the box
// is cleared.
TEST_F(AddressViewTest, LookForAndItsMessages) {
  View().tabs()->setCurrentIndex(1);
  for (const char* name : {"Adams", "Smith", "Young"}) Enter({name});
  auto* look = FindControl<QLineEdit>(&View(), kIdLookFor);
  look->clear();
  Button(kIdSearch)->click();
  look->setText("smi");
  Button(kIdSearch)->click();
  EXPECT_EQ(View().book().page()[0].fields[0], "Smith");
  EXPECT_EQ(Edit(0)->text(), "Smith");
  look->setText("zzz");
  Button(kIdSearch)->click();
  EXPECT_TRUE(look->text().isEmpty());
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrLookForEmpty, kStrTextNotFound}));
}

// Without an entry, Choose is disabled. With an entry that has no picture, Choose is enabled and
// Remove is not. A missing file fails with the open-failed message. A good file is stored as the
// entry's path in the book. Removing it after a Yes clears the path and shows the removed message.
TEST_F(AddressViewTest, PictureWindowModes) {
  View().tabs()->setCurrentIndex(1);
  Enter({"Smith"});
  PictureDialog* picture = View().picture();
  picture->SetEntry(std::nullopt);
  EXPECT_EQ(picture->message(), Text(kStrPictureChooseItem));
  EXPECT_FALSE(FindControl<QAbstractButton>(picture, kIdPictureChoose)->isEnabled());

  picture->SetEntry(View().book().page()[0]);
  EXPECT_EQ(picture->message(), Text(kStrNoPicture));
  EXPECT_TRUE(FindControl<QAbstractButton>(picture, kIdPictureChoose)->isEnabled());
  EXPECT_FALSE(FindControl<QAbstractButton>(picture, kIdPictureRemove)->isEnabled());

  // A 2 x 2 24-bit picture.
  std::vector<uint8_t> b(54 + 16, 0);
  b[0] = 'B';
  b[1] = 'M';
  EncodeFixed32(&b[10], 54);
  EncodeFixed32(&b[14], 40);
  EncodeInt32(&b[18], 2);
  EncodeInt32(&b[22], 2);
  EncodeFixed16(&b[26], 1);
  EncodeFixed16(&b[28], 24);
  for (int i = 54; i < 70; ++i) b[i] = static_cast<uint8_t>(i * 7);
  // The file goes under the fixture's temporary root, and the block closes it before the dialog
  // reads it.
  std::string path = root_.File("face.bmp");
  {
    OpenResult f =
        LocalFileSystem().Open(path, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
    ASSERT_TRUE(f.file->WriteAt(0, b.data(), b.size()));
  }
  EXPECT_FALSE(picture->ChoosePicture(root_.File("missing.bmp")));
  EXPECT_EQ(picture->message(), Text(kStrPictureOpenFailed));
  ASSERT_TRUE(picture->ChoosePicture(path));
  EXPECT_EQ(picture->image().size(), QSize(2, 2));
  EXPECT_EQ(View().book().page()[0].picture, path);
  EXPECT_TRUE(FindControl<QAbstractButton>(picture, kIdPictureRemove)->isEnabled());
  View().SelectRow(0);
  picture->show();
  picture->grab().save("/tmp/address_picture.png");
  Grab("card_with_picture");

  host_.AnswerNext(true);
  picture->RemovePicture();
  EXPECT_EQ(View().book().page()[0].picture, "");
  EXPECT_EQ(picture->message(), Text(kStrPictureRemoved));
  picture->hide();
}

// The workspace starts with two types and a pool of 25 fields. Add stays disabled until a pool row
// is picked, and then adds a fifth field to the first type, which has no entries. After an entry
// of type 1 is inserted, picking a pool row no longer enables Add.
TEST_F(AddressViewTest, TypeEditorDialogKeepsFieldsOfTypesWithEntries) {
  AddressModule* module = workspace_->Find<AddressModule>();
  TypeEditorDialog dialog(module->type_editor(), host_);
  dialog.show();
  EXPECT_EQ(dialog.types()->count(), 2);
  EXPECT_EQ(dialog.pool()->count(), 25);
  auto* add = FindControl<QAbstractButton>(&dialog, kIdAddField);
  EXPECT_FALSE(add->isEnabled());
  dialog.pool()->setCurrentRow(1);
  EXPECT_TRUE(add->isEnabled());  // Friends has no entries yet
  add->click();
  EXPECT_EQ(dialog.fields()->count(), 5);
  dialog.grab().save("/tmp/address_type_editor.png");

  ASSERT_TRUE(module->book().SetTypeFilter(1));
  AddressEntry entry;
  entry.fields[0] = "Smith";
  ASSERT_EQ(module->book().InsertEntry(&entry), kOk);
  // Moving to the other type and back makes the dialog look at the first type again, now that it
  // has an entry.
  dialog.types()->setCurrentIndex(1);
  dialog.types()->setCurrentIndex(0);
  dialog.pool()->setCurrentRow(2);
  EXPECT_FALSE(add->isEnabled());
}

}  // namespace
}  // namespace tarvok
