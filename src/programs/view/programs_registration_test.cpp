// The user's programs in the frame: the speed bar's Tools button pops the
// menu of the user's programs up, and its last entry opens Tools Options.
#include "programs/view/programs_registration.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "programs/programs_module.h"
#include "shell/view/frame_window.h"
#include "shell/view/speed_bar.h"
#include "testing/view/modal_driver.h"
#include "testing/view/workspace_view_test.h"

namespace tarvok {
namespace {

class ProgramsInTheFrameTest : public WorkspaceViewTest {
 protected:
  ProgramsInTheFrameTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 10, 0, 0}) {}
};

TEST_F(ProgramsInTheFrameTest, TheToolsButtonListsTheProgramsAndNewEditOpensTheOptions) {
  ViewRegistry registry;
  RegisterProgramsModule(registry);
  FrameWindow frame(FrameWindow::Services{host_, registry, workspace_.get(),
                                          &workspace_->settings(), NationalSettings{}});
  frame.resize(900, 600);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  EXPECT_TRUE(frame.action(kCmdToolsOptions)->isEnabled());

  frame.speed_bar()->tools_button()->click();
  auto* menu = frame.findChild<QMenu*>("tools_menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 4);  // the two programs of a new user, a line, New/Edit
  EXPECT_EQ(menu->actions()[0]->text(), "Paint Brush");

  int rows = -1;
  ModalDriver driver;
  driver.Expect("tools_options", [&rows](QWidget* dialog) {
    rows = dialog->findChild<QListWidget*>("menu_contents")->count();
    dialog->close();
  });
  menu->findChild<QAction*>("cmd_114")->trigger();
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(rows, 2);
  menu->close();
}

}  // namespace
}  // namespace tarvok
