#include "calendar/view/day_page_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvok {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(DayPageGeometryTest, RulesAsManyRowsAsFitAboveTheLowerCorner) {
  // 400 x 300 with a margin of 10: paper 380 x 280 from (10,10); heading 40
  // high; rows from y 50 to 269 (above the 20-pixel corner): 220 / 22 = 10.
  const DayPageLayout layout = LayoutDayPage(QSize(400, 300), 10, 40, 22);
  EXPECT_EQ(layout.page, QRect(10, 10, 380, 280));
  EXPECT_EQ(layout.heading, QRect(10, 10, 380, 40));
  EXPECT_EQ(layout.rows.top(), 50);
  EXPECT_EQ(layout.rows.bottom(), 269);
  EXPECT_EQ(layout.page_size, 10);
  EXPECT_EQ(RowRect(layout, 2), QRect(10, 94, 380, 22));
  EXPECT_LT(RowRect(layout, layout.page_size - 1).bottom(), NextCornerRect(layout.page).top());

  // A page too small for a single row still shows one.
  EXPECT_EQ(LayoutDayPage(QSize(100, 60), 10, 40, 22).page_size, 1);
}

TEST(DayPageGeometryTest, FindsTheRowUnderAPointOnlyAmongRowsInUse) {
  const DayPageLayout layout = LayoutDayPage(QSize(400, 300), 10, 40, 22);
  struct Case {
    QPoint point;
    int first_visible;
    int count;
    int row;
  } cases[] = {
      {{100, 50}, 0, 5, 0},     // the top of the first line
      {{100, 71}, 0, 5, 0},     // its last pixel
      {{100, 72}, 0, 5, 1},     // the next line
      {{100, 72}, 10, 15, 11},  // on the second page
      {{100, 160}, 0, 3, -1},   // a ruled line with no appointment
      {{100, 30}, 0, 5, -1},    // the heading
      {{100, 280}, 0, 30, -1},  // below the ruled area
      {{5, 60}, 0, 5, -1},      // left of the paper
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowAtPoint(layout, c.point, c.first_visible, c.count), c.row)
        << c.point.x() << "," << c.point.y();
  }
}

TEST(DayPageGeometryTest, TheCornersAreTwentyPixelSquaresOfThePaper) {
  const QRect page(10, 10, 380, 280);  // right 389, bottom 289
  EXPECT_EQ(NextCornerRect(page), QRect(370, 270, 20, 20));
  EXPECT_EQ(PreviousCornerRect(page), QRect(10, 10, 20, 20));
  struct Case {
    QPoint point;
    PageCorner corner;
  } cases[] = {
      {{389, 289}, PageCorner::kNext},   {{370, 270}, PageCorner::kNext},
      {{369, 289}, PageCorner::kNone},   {{389, 269}, PageCorner::kNone},
      {{10, 10}, PageCorner::kPrevious}, {{29, 29}, PageCorner::kPrevious},
      {{30, 10}, PageCorner::kNone},     {{200, 150}, PageCorner::kNone},
      {{390, 290}, PageCorner::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CornerAt(page, c.point), c.corner) << c.point.x() << "," << c.point.y();
}

TEST(DayPageGeometryTest, MarkersKeepTheirPlacesAndAreDrawnOnlyWhenTheyFit) {
  // check 4..19, time 24..83, markers at 88, 106, 124 (16 wide, 2 apart),
  // text from 146 to the row's end less 4.
  const RowColumns wide = LayoutRow(QRect(0, 0, 300, 22), 60, 16);
  EXPECT_EQ(wide.check, QRect(4, 3, 16, 16));
  EXPECT_EQ(wide.time, QRect(24, 0, 60, 22));
  EXPECT_EQ(wide.markers[kMarkerRecurring].left(), 88);
  EXPECT_EQ(wide.markers[kMarkerAlarm].left(), 106);
  EXPECT_EQ(wide.markers[kMarkerCall].left(), 124);
  EXPECT_TRUE(wide.fits[kMarkerRecurring] && wide.fits[kMarkerAlarm] && wide.fits[kMarkerCall]);
  EXPECT_EQ(wide.text, QRect(146, 0, 150, 22));

  // A narrow row takes the first marker only; the text has no room.
  const RowColumns narrow = LayoutRow(QRect(0, 0, 110, 22), 60, 16);
  EXPECT_TRUE(narrow.fits[kMarkerRecurring]);
  EXPECT_FALSE(narrow.fits[kMarkerAlarm]);
  EXPECT_FALSE(narrow.fits[kMarkerCall]);
  EXPECT_TRUE(narrow.text.isEmpty());

  // A row lower than a marker shows none.
  const RowColumns low = LayoutRow(QRect(0, 0, 300, 12), 60, 16);
  EXPECT_FALSE(low.fits[kMarkerRecurring] || low.fits[kMarkerAlarm] || low.fits[kMarkerCall]);
}

TEST(DayPageGeometryTest, ClockHandsFollowTheTime) {
  struct Case {
    int hour;
    int minute;
    double minute_angle;
    double hour_angle;
  } cases[] = {
      {0, 0, -kPi / 2, -kPi / 2},                  // both on twelve
      {3, 0, -kPi / 2, 0},                         // hour hand on three
      {6, 30, kPi / 2, kPi + kPi / 12 - kPi / 2},  // half past six
      {9, 45, kPi, 1.5 * kPi + 0.375 * kPi / 3 - kPi / 2},
      {11, 59, 59 * kPi / 30 - kPi / 2, 11 * kPi / 6 + 59 * kPi / 360 - kPi / 2},
  };
  for (const Case& c : cases) {
    const ClockHands hands = ClockHandAngles(c.hour, c.minute);
    EXPECT_NEAR(hands.minute, c.minute_angle, 1e-9) << c.hour << ":" << c.minute;
    EXPECT_NEAR(hands.hour, c.hour_angle, 1e-9) << c.hour << ":" << c.minute;
  }
  // On the screen (y down), twelve o'clock is straight up and three o'clock
  // to the right.
  const QPointF centre(50, 50);
  const QPointF twelve = PointOnDial(centre, 40, ClockHandAngles(0, 0).minute);
  EXPECT_NEAR(twelve.x(), 50, 1e-9);
  EXPECT_NEAR(twelve.y(), 10, 1e-9);
  const QPointF quarter = PointOnDial(centre, 40, ClockHandAngles(0, 15).minute);
  EXPECT_NEAR(quarter.x(), 90, 1e-9);
  EXPECT_NEAR(quarter.y(), 50, 1e-9);

  const std::array<double, 12> ticks = ClockTickAngles();
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(ticks[i], i * kPi / 6, 1e-12);
}

}  // namespace
}  // namespace tarvok
