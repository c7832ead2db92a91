#include "shell/view/qt_host.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "common/string_ids.h"
#include "testing/temp_dir.h"
#include "testing/view/modal_driver.h"

namespace tarvok {
namespace {

struct Seen {
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
};

// Records the box that comes up and answers it with `answer`.
ModalDriver::Step Answer(Seen* seen, QMessageBox::StandardButton answer) {
  return [seen, answer](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    ASSERT_NE(box, nullptr);
    seen->title = box->windowTitle();
    seen->icon = box->icon();
    seen->text = box->text();
    box->button(answer)->click();
  };
}

// A box that only tells something is titled as information; "Confirm" would
// have the user look for something to confirm. A question keeps its title.
TEST(QtHostTest, BoxesAreTitledForWhatTheyAre) {
  TempDir dir;
  QtHost host(dir.path());
  Seen told, asked, declined;
  ModalDriver driver;
  driver.Expect("message_box", Answer(&told, QMessageBox::Ok));
  driver.Expect("message_box", Answer(&asked, QMessageBox::Yes));
  driver.Expect("message_box", Answer(&declined, QMessageBox::No));

  host.Inform(kStrIncorrectPassword);
  EXPECT_TRUE(host.Ask(kStrDeletePassword));
  EXPECT_FALSE(host.Ask(kStrDeletePassword));

  EXPECT_TRUE(driver.done());
  EXPECT_EQ(driver.unexpected(), 0);
  EXPECT_EQ(told.title, "Information");
  EXPECT_EQ(told.icon, QMessageBox::Information);
  EXPECT_EQ(told.text, "Incorrect Password.");
  EXPECT_EQ(asked.title, "Question");
  EXPECT_EQ(asked.icon, QMessageBox::Question);
  EXPECT_EQ(asked.text, "Are you sure you want to delete this ?");
  EXPECT_EQ(declined.title, "Question");
}

}  // namespace
}  // namespace tarvok
