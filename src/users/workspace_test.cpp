#include "users/workspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// Writes down every step it is asked to take, and whether the day store was
// open at that moment.
class RecordingModule final : public WorkspaceModule {
 public:
  RecordingModule(const char* name, Workspace& workspace, std::vector<std::string>* log)
      : name_(name), workspace_(workspace), log_(log) {}
  const char* name() const override { return name_; }
  void Open(OpenStep step) override { Note("open", static_cast<int>(step)); }
  void Close(CloseStep step) override { Note("close", static_cast<int>(step)); }

 private:
  void Note(const char* what, int step) {
    const bool store_open = workspace_.day_directory().file() != nullptr;
    log_->push_back(std::string(name_) + " " + what + " " + std::to_string(step) +
                    (store_open ? " store" : ""));
  }
  const char* name_;
  Workspace& workspace_;
  std::vector<std::string>* log_;
};

TEST(WorkspaceTest, ModulesTakeEveryStepInTheFixedOrderAroundTheEngines) {
  TempDir root;
  ScriptedHost host;
  FixedClock clock(LocalDateTime{1997, 5, 14, 9, 30, 0});
  Today today(clock);
  CurrentUser user{"Ann", root.path(), root.File("orgusers.ini"), root.path()};
  std::vector<std::string> log;
  Workspace workspace(user, LocalFileSystem(), host, today);
  workspace.AddModule(std::make_unique<RecordingModule>("a", workspace, &log));
  workspace.AddModule(std::make_unique<RecordingModule>("b", workspace, &log));

  workspace.Open();
  workspace.Close();

  std::vector<std::string> expected;
  auto step = [&](const char* what, int n, bool store_open) {
    for (const char* name : {"a", "b"}) {
      expected.push_back(std::string(name) + " " + what + " " + std::to_string(n) +
                         (store_open ? " store" : ""));
    }
  };
  // The day store opens at its own step, before the dated lists attach.
  int n = 0;
  for (OpenStep s : kOpenSteps) {
    step("open", n++, s >= OpenStep::kDayDirectory);
  }
  // It closes after the lists, the address book and the note texts, and
  // before the address types, the links and the id pool.
  n = 0;
  for (CloseStep s : kCloseSteps) {
    step("close", n++, s <= CloseStep::kDayDirectory);
  }
  EXPECT_EQ(log, expected);
  EXPECT_EQ(workspace.Find<RecordingModule>()->name(), std::string("a"));
}

}  // namespace
}  // namespace tarvok
