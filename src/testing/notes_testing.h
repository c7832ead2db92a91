// Test helpers of the notes: a fixture with the Notes module of one workspace
// in a temporary directory, its files going through a file system whose
// writes can be made to fail.
#ifndef TARVOK_TESTING_NOTES_TESTING_H_
#define TARVOK_TESTING_NOTES_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dates/today.h"
#include "notes/notes_module.h"
#include "platform/clock.h"
#include "testing/file_bytes.h"
#include "testing/keyed_file_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

class NotesFixture : public ::testing::Test {
 protected:
  NotesFixture()
      : clock_(LocalDateTime{1996, 6, 3, 10, 0, 0}),
        today_(clock_),
        workspace_(UserIn(dir_.path()), fs_, host_, today_),
        notes_(AddModuleTo<NotesModule>(workspace_)),
        service_(notes_.service()),
        store_(notes_.store()) {
    workspace_.Open();
    EXPECT_EQ(service_.LoadFolders(), 1);
  }

  // The folder's titles in list order.
  std::vector<std::string> Titles(int folder) {
    std::vector<std::string> out;
    for (const StoredNote& n : service_.Titles(folder)) out.push_back(n.record.title);
    return out;
  }

  std::string Text(int folder, const std::string& title) {
    auto note = store_.Find(folder, title);
    return note ? note->text : std::string("<none>");
  }

  std::vector<std::string> Check() {
    std::vector<std::string> problems;
    notes_.CheckOpen(&problems);
    return problems;
  }

  TempDir dir_;
  keyed_testing::FaultyKeyedFileSystem fs_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  Workspace workspace_;
  NotesModule& notes_;
  NotesService& service_;
  NoteStore& store_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_NOTES_TESTING_H_
