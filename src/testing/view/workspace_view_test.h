// What the UI tests of the views share: a frame that records the commands it
// is given, a click on a numbered button, and a user's workspace with every
// module, open in a temporary installation on a fixed today.
#ifndef TARVOK_TESTING_VIEW_WORKSPACE_VIEW_TEST_H_
#define TARVOK_TESTING_VIEW_WORKSPACE_VIEW_TEST_H_

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <memory>
#include <vector>

#include "common/view/control_id.h"
#include "dates/today.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "shell/module_list.h"
#include "shell/view/organizer_view.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

class RecordingFrame : public FrameCommands {
 public:
  void SendCommand(int command, int) override { sent.push_back(command); }
  void PostCommand(int command, int) override { posted.push_back(command); }
  void Broadcast(int command, int) override { broadcast.push_back(command); }

  std::vector<int> sent;
  std::vector<int> posted;
  std::vector<int> broadcast;
};

inline void Click(QWidget* parent, int id) {
  auto* button = FindControl<QAbstractButton>(parent, id);
  ASSERT_NE(button, nullptr) << id;
  button->click();
}

class WorkspaceViewTest : public ::testing::Test {
 protected:
  explicit WorkspaceViewTest(const LocalDateTime& now)
      : clock_(now), today_(clock_), user_(MakeCurrentUser(root_.path(), "Ann")) {
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(user_.directory));
    workspace_ = std::make_unique<Workspace>(user_, LocalFileSystem(), host_, today_);
    AddModules(*workspace_);
    workspace_->Open();
  }
  // A derived test lets go of its view first.
  ~WorkspaceViewTest() override { workspace_->Close(); }

  TempDir root_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  CurrentUser user_;
  RecordingFrame frame_;
  std::unique_ptr<Workspace> workspace_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_VIEW_WORKSPACE_VIEW_TEST_H_
