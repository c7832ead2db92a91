// The start-up and shutdown of the organizer on a temporary installation.
#include "shell/view/organizer.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "calendar/calendar_module.h"
#include "common/view/control_id.h"
#include "platform/file.h"
#include "platform/profile_file.h"
#include "shell/view/qt_login_ui.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/modal_driver.h"
#include "users/user_registry.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// A view with no behaviour; the counting happens in the fixture's factory, not here.
class CountingView : public OrganizerView {
 public:
  using OrganizerView::OrganizerView;
  void HandleCommand(int, int) override {}
};

class OrganizerTest : public ::testing::Test {
 protected:
  OrganizerTest() {
    // Each time the frame creates the Calendar view (kind 150), this factory counts it and checks
    // that a workspace was passed in.
    registry_.RegisterView(150, [this](const ViewContext& context) {
      ++calendars_;
      EXPECT_NE(context.workspace, nullptr);
      return new CountingView(150);
    });
  }

  // With no QtHost, Organizer skips `set_owner` and `CloseHelp`, so the tests run without the real
  // host.
  Organizer::Services Services() { return {host_, fs_, clock_, ui_, registry_, nullptr}; }

  TempDir dir_;
  FileSystem& fs_ = LocalFileSystem();
  ScriptedHost host_;
  // Fixed at 5 March 1997, 14:05:00. The run's end is expected later as "5-3-1997" and "14:5",
  // with no zero padding.
  FixedClock clock_{LocalDateTime{1997, 3, 5, 14, 5, 0}};
  // Built from `dir_`, which is declared before it and so already exists.
  QtLoginUi ui_{dir_.path(), fs_, host_};
  ViewRegistry registry_;
  int calendars_ = 0;
};

// Only exactly one argument equal to "0" suppresses the splash; two zeros or "00" do not.
TEST(StartsWithSplashTest, OnlyTheSingleArgumentZeroSuppressesTheSplash) {
  EXPECT_TRUE(StartsWithSplash({}));
  EXPECT_FALSE(StartsWithSplash({"0"}));
  EXPECT_TRUE(StartsWithSplash({"1"}));
  EXPECT_TRUE(StartsWithSplash({"0", "0"}));
  EXPECT_TRUE(StartsWithSplash({"00"}));
}

// A registered default user without a password logs in directly, so the modal driver must serve no
// dialog at all.
TEST_F(OrganizerTest, DefaultUserWithoutPasswordStartsWithoutAnyDialog) {
  UserRegistry registry(dir_.path());
  ASSERT_TRUE(registry.CreateIfMissing());
  ASSERT_TRUE(registry.AddUser(1, "Ann"));
  ASSERT_TRUE(registry.SetDefaultUser(1, "Ann"));
  ASSERT_TRUE(fs_.MakeDirectory(dir_.File("Ann")));
  ModalDriver driver;
  {
    Organizer organizer(Services());
    ASSERT_TRUE(organizer.Start(dir_.path(), false));
    EXPECT_TRUE(driver.served().empty());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_FALSE(organizer.splash_shown());
    EXPECT_TRUE(host_.messages().empty());

    FrameWindow* frame = organizer.frame();
    ASSERT_NE(frame, nullptr);
    // While a view is maximised its title follows in brackets.
    EXPECT_EQ(frame->windowTitle(), "Tarvok - Ann - [Calendar]");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->main_tick()->isActive());
    EXPECT_NE(frame->view(150), nullptr);
    EXPECT_EQ(calendars_, 1);
    ASSERT_NE(organizer.workspace(), nullptr);
    EXPECT_TRUE(organizer.workspace()->is_open());
    EXPECT_TRUE(fs_.Exists(dir_.File("Ann/organiz.fl")));
    EXPECT_TRUE(fs_.Exists(dir_.File("Ann/user.mli")));
    // Closing the frame runs the shutdown hook, which closes the workspace while the Organizer
    // still exists.
    frame->close();
    EXPECT_FALSE(organizer.workspace()->is_open());
  }
  // The end of the run is recorded; the placement is saved.
  EXPECT_EQ(registry.LastDate("Ann"), std::optional<std::string>("5-3-1997"));
  EXPECT_EQ(registry.LastTime("Ann"), std::optional<std::string>("14:5"));
  EXPECT_TRUE(ProfileFile(dir_.File("Ann/user.mli")).Get("Coord", "zoomed").has_value());
}

TEST_F(OrganizerTest, SampleUserWorksOnTheThirdOfJune1996) {
  ASSERT_TRUE(fs_.MakeDirectory(dir_.File("Example")));
  ModalDriver driver;
  // The login dialog lists the single sample user, already selected; button 1 accepts it.
  driver.Expect("Upis", [](QWidget* dialog) {
    auto* list = FindControl<QListWidget>(dialog, 101);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    FindControl<QPushButton>(dialog, 1)->click();
  });
  Organizer organizer(Services());
  ASSERT_TRUE(organizer.Start(dir_.path(), false));
  EXPECT_TRUE(organizer.frame()->windowTitle().startsWith("Tarvok - Example"));
  Date today;
  // Get returns 1 when today is known; here it is the fixed sample date, not the clock's 1997
  // date.
  ASSERT_EQ(organizer.today().Get(&today), 1);
  EXPECT_EQ(today, (Date{1996, 6, 3}));
  EXPECT_EQ(organizer.workspace()->Find<CalendarModule>()->date(), (Date{1996, 6, 3}));
  // The only message is the sample-date notice, which spells out the weekday, month and year.
  ASSERT_EQ(host_.message_ids(), std::vector<int>{2218});
  const std::string& text = host_.messages()[0].text;
  EXPECT_NE(text.find("June"), std::string::npos) << text;
  EXPECT_NE(text.find("1996"), std::string::npos) << text;
  EXPECT_NE(text.find("Monday"), std::string::npos) << text;
  // The Calendar was opened twice: one view.
  EXPECT_EQ(calendars_, 1);
}

TEST_F(OrganizerTest, NobodyLoggedInEndsTheStartWithoutAFrame) {
  ASSERT_TRUE(fs_.MakeDirectory(dir_.File("Example")));
  ModalDriver driver;
  // Button 2 cancels the login, so Start must return false.
  driver.Expect("Upis", [](QWidget* dialog) { FindControl<QPushButton>(dialog, 2)->click(); });
  Organizer organizer(Services());
  EXPECT_FALSE(organizer.Start(dir_.path(), true));
  // The splash was still shown, since it comes before the login; no frame or workspace is made and
  // no data file is created.
  EXPECT_TRUE(organizer.splash_shown());
  EXPECT_EQ(organizer.frame(), nullptr);
  EXPECT_EQ(organizer.workspace(), nullptr);
  EXPECT_FALSE(fs_.Exists(dir_.File("Example/organiz.fl")));
}

}  // namespace
}  // namespace tarvok
