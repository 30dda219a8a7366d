/*
 * Checks how elapsed milliseconds are formatted. Negative values show 0:00, part seconds are
 * dropped, hours appear from 3600000 ms on, and the hours are not limited to two digits.
 */
#include <gtest/gtest.h>

#include <QString>

#include "plugins/engine/AudioControls.h"

namespace {

TEST(ElapsedText, MinutesAndSecondsThenHoursAsBrowsersShowThem) {
  const struct {
    std::int64_t ms;
    const char* text;
  } cases[] = {
      {-5, "0:00"},     {0, "0:00"},        {999, "0:00"},        {1000, "0:01"},       {65000, "1:05"},
      {599999, "9:59"}, {3599999, "59:59"}, {3600000, "1:00:00"}, {3661000, "1:01:01"}, {360000000, "100:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::engine::ElapsedText(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

}  // namespace
