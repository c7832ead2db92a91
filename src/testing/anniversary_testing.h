// Test helpers of the anniversaries: a fixture with the Anniversary module of
// one workspace in a temporary directory, over a file system whose writes can
// be made to fail.
#ifndef TARVOK_TESTING_ANNIVERSARY_TESTING_H_
#define TARVOK_TESTING_ANNIVERSARY_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anniversary/anniversary_module.h"
#include "anniversary/anniversary_service.h"
#include "anniversary/anniversary_store.h"
#include "dates/today.h"
#include "platform/clock.h"
#include "testing/file_bytes.h"
#include "testing/keyed_file_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

// A fresh workspace with the Anniversary module, open in a temporary
// directory; today is 3 June 1997 (a common year) at 10:00.
class AnniversaryFixture : public ::testing::Test {
 protected:
  AnniversaryFixture()
      : clock_(LocalDateTime{1997, 6, 3, 10, 0, 0}),
        today_(clock_),
        workspace_(CurrentUser{"Ann", dir_.path(), dir_.path() + "/orgusers.ini", dir_.path()}, fs_,
                   host_, today_),
        module_(Add(workspace_)),
        store_(module_.store()),
        service_(module_.service()) {
    workspace_.Open();
    EXPECT_NE(workspace_.day_directory().file(), nullptr);
  }

  static AnniversaryModule& Add(Workspace& workspace) {
    auto module = std::make_unique<AnniversaryModule>(workspace);
    AnniversaryModule& added = *module;
    workspace.AddModule(std::move(module));
    return added;
  }

  // Stores an anniversary; its stored form.
  StoredAnniversary Store(int month, int day, const std::string& text,
                          int category = kFirstCategory) {
    AnniversaryOutcome outcome = service_.StoreNew({month, day, category, text});
    EXPECT_TRUE(outcome.done) << text;
    return outcome.stored.value_or(StoredAnniversary{});
  }

  // The month's anniversaries as "DAY text" lines, in chain order.
  std::vector<std::string> Month(int month) {
    std::vector<std::string> out;
    for (const StoredAnniversary& a : store_.ReadMonth(month)) {
      out.push_back(std::to_string(a.record.day) + " " + a.text);
    }
    return out;
  }

  std::string FileBytes(const std::string& name) { return tarvok::FileBytes(dir_.File(name)); }

  TempDir dir_;
  keyed_testing::FaultyFileSystem fs_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  Workspace workspace_;
  AnniversaryModule& module_;
  AnniversaryStore& store_;
  AnniversaryService& service_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_ANNIVERSARY_TESTING_H_
