/*
 * Drives fw::Timer against a manual clock, so AdvanceClock decides exactly when each Action fires
 * and a Counter handler counts the firings. The clock scope is the fixture's first member, so it
 * exists before the timer is made and outlasts it. SetUp wires each test's fresh timer to the
 * counter.
 */
#include <gtest/gtest.h>

#include "eventloop/Testing.h"
#include "runtime/Runtime.h"
#include "ui/Timer.h"

namespace {

using namespace fw;

class Counter : public Object {
 public:
  void Action(Ref<Timer>) { ++fired; }
  int fired = 0;
};

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timer = std::make_shared<Timer>();
    AddEventHandler(*timer, Timer::ActionEvent, Delegate(counter, &Counter::Action));
  }
  fw::testing::ManualClockScope manualClock;
  Ref<Timer> timer;
  Ref<Counter> counter = std::make_shared<Counter>();
};

TEST_F(TimerTest, ModeOneFiresOncePerArmAfterThePeriod) {
  timer->SetMode(Timer::ModeOff);
  timer->SetPeriod(15000);
  fw::testing::AdvanceClock(60000);
  EXPECT_EQ(counter->fired, 0) << "mode 0 never fires";

  timer->SetEnabled(false);
  timer->SetMode(Timer::ModeSingle);
  fw::testing::AdvanceClock(60000);
  EXPECT_EQ(counter->fired, 0) << "disabled";

  timer->SetEnabled(true);
  // One millisecond short of the period gives nothing, and the next millisecond fires exactly at
  // 15000.
  fw::testing::AdvanceClock(14999);
  EXPECT_EQ(counter->fired, 0);
  fw::testing::AdvanceClock(1);
  EXPECT_EQ(counter->fired, 1);
  fw::testing::AdvanceClock(60000);
  EXPECT_EQ(counter->fired, 1) << "one Action per arm";
  // A single-mode timer switches itself to ModeOff after firing, so re-arming it needs both
  // SetMode and SetEnabled.
  EXPECT_EQ(timer->Mode(), Timer::ModeOff);

  timer->SetMode(Timer::ModeSingle);
  timer->SetEnabled(true);
  fw::testing::AdvanceClock(15000);
  EXPECT_EQ(counter->fired, 2) << "armed again";
}

TEST_F(TimerTest, ModeTwoRepeatsAndDisablingStopsIt) {
  timer->SetPeriod(100);
  timer->SetMode(Timer::ModeMultiple);
  // At a 100 ms period, 350 ms fires at 100, 200 and 300, giving three.
  fw::testing::AdvanceClock(350);
  EXPECT_EQ(counter->fired, 3);
  timer->SetEnabled(false);
  fw::testing::AdvanceClock(1000);
  EXPECT_EQ(counter->fired, 3);
  // A result of -1 means nothing is left scheduled.
  EXPECT_EQ(fw::testing::NextDueIn(), -1);
}

}  // namespace
