#pragma once

#include "win_MainWindow.h"

// Arms the check timer for the next check, one period from now.
void RearmLiveCheck(win_MainWindow& window);

// Runs the steps that end a check, then arms the timer for the next one,
// whatever a step throws: a loop that stopped there would leave a window that
// looks alive and never checks again. What a step throws goes on to be reported.
template <typename Steps>
void EndLiveCheck(win_MainWindow& window, Steps&& steps) {
  try {
    steps();
  } catch (...) {
    RearmLiveCheck(window);
    throw;
  }
  RearmLiveCheck(window);
}
