#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "eventloop/Testing.h"
#include "runtime/Runtime.h"
#include "runtime/Testing.h"

namespace tembrel::test {

// Every time limit runs on the manual clock, and what a handler lets escape
// is collected from the unhandled-exception report; a test expects none
// unless it says otherwise.
class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reported().clear();
    fw::testing::RuntimeSetUnhandledExceptionObserver(
        [](std::exception_ptr e) { Reported().push_back(fw::DescribeException(e)); });
  }
  void TearDown() override {
    fw::testing::RuntimeSetUnhandledExceptionObserver(nullptr);
    EXPECT_EQ(Reported(), expectedReports_);
  }

  static std::vector<std::string>& Reported() {
    static std::vector<std::string> reported;
    return reported;
  }

  fw::testing::ManualClockScope manualClock_;
  std::vector<std::string> expectedReports_{};
};

}  // namespace tembrel::test
