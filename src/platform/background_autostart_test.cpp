#include "platform/background_autostart.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testing/file_bytes.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

TEST(BackgroundAutostartTest, AnEntryWrittenForTheProgramRegistersIt) {
  TempDir dir;
  const std::string entry = dir.File("config/autostart/tarvok-reminder.desktop");
  const std::string program = "/opt/tarvok dir/tarvok-reminder";
  EXPECT_FALSE(IsBackgroundReminderRegistered(program, entry));  // none yet
  ASSERT_TRUE(RegisterBackgroundReminder(program, "/home/ann/Tarvok \"x\"", entry));
  EXPECT_TRUE(IsBackgroundReminderRegistered(program, entry));
  // Another installation's program is not this one.
  EXPECT_FALSE(IsBackgroundReminderRegistered("/usr/bin/tarvok-reminder", entry));
  const std::string text = FileBytes(entry);
  EXPECT_NE(text.find("Exec=env \"TARVOK_ROOT=/home/ann/Tarvok \\\"x\\\"\" "
                      "\"/opt/tarvok dir/tarvok-reminder\"\n"),
            std::string::npos);
  // A path named beyond the part that is read does not count.
  std::ofstream(entry) << std::string(kAutostartReadLimit, '#') << program;
  EXPECT_FALSE(IsBackgroundReminderRegistered(program, entry));
  // A folder that cannot be made: refused.
  EXPECT_FALSE(RegisterBackgroundReminder(program, "/r", entry + "/below/x.desktop"));
}

}  // namespace
}  // namespace tarvok
