/*
 * Checks ReadTypedTime against a table of typed texts: the accepted forms with and without am/pm
 * and blanks, and texts that must give nullopt.
 */
#include "common/view/time_field.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(TimeFieldTest, ReadsTheWaysATimeIsTyped) {
  struct Case {
    const char* text;
    std::optional<QTime> time;
  };
  // "9:3" fails because minutes need two digits; "0 am" fails because an am/pm hour must be 1..12.
  const Case cases[] = {
      {"10:00", QTime(10, 0)},    {"9", QTime(9, 0)},         {"0930", QTime(9, 30)},
      {"9.30", QTime(9, 30)},     {" 7:05 ", QTime(7, 5)},    {"12:00 am", QTime(0, 0)},
      {"12:30pm", QTime(12, 30)}, {"1:15 PM", QTime(13, 15)}, {"11p", QTime(23, 0)},
      {"23:59", QTime(23, 59)},   {"24:00", std::nullopt},    {"9:60", std::nullopt},
      {"13:00 pm", std::nullopt}, {"0 am", std::nullopt},     {"", std::nullopt},
      {"ten", std::nullopt},      {"9:3", std::nullopt},
  };
  // The text is streamed into the failure message so a failing row names itself.
  for (const Case& c : cases) EXPECT_EQ(ReadTypedTime(c.text), c.time) << c.text;
}

}  // namespace
}  // namespace tarvok
