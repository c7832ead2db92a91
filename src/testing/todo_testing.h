// Test helpers of the To Do list: a fixture with the To Do module of one
// workspace in a temporary directory, over a file system whose writes can be
// made to fail.
#ifndef TARVOK_TESTING_TODO_TESTING_H_
#define TARVOK_TESTING_TODO_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dates/today.h"
#include "platform/clock.h"
#include "testing/keyed_file_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "todo/task_check.h"
#include "todo/task_service.h"
#include "todo/task_store.h"
#include "todo/todo_module.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

// A fresh workspace with the To Do module, open in a temporary directory;
// today is 3 June 1996.
class TodoFixture : public ::testing::Test {
 protected:
  TodoFixture()
      : clock_(LocalDateTime{1996, 6, 3, 10, 0, 0}),
        today_(clock_),
        workspace_(UserIn(dir_.path()), fs_, host_, today_),
        todo_(AddModuleTo<TodoModule>(workspace_)),
        store_(todo_.store()),
        service_(todo_.service()) {
    workspace_.Open();
  }

  // Stores a new activity; its primary copy's offset.
  int32_t Add(const Date& start, const Date& end, int priority, const std::string& text) {
    TaskOutcome outcome = service_.StoreNew({start, {}}, TaskDraft{start, end, priority, text});
    EXPECT_TRUE(outcome.done) << text;
    return outcome.primary;
  }

  // A list as "text/priority" entries.
  std::vector<std::string> Texts(TaskListMode mode, const Date& date) {
    std::vector<std::string> out;
    for (const TaskRow& row : store_.ReadAll(mode, date)) {
      out.push_back(row.text + "/" + std::to_string(row.record.priority));
    }
    return out;
  }

  std::vector<std::string> Check() {
    return CheckTasks(workspace_.day_directory(), fs_, workspace_.Path(WorkspaceFile::kUniqueFl));
  }

  TempDir dir_;
  keyed_testing::FaultyKeyedFileSystem fs_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  Workspace workspace_;
  TodoModule& todo_;
  TaskStore& store_;
  TaskService& service_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_TODO_TESTING_H_
