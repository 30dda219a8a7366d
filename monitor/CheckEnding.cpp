/*
 * Sets the check timer to single-shot and enabled, and each setter restarts its period.
 */
#include "CheckEnding.h"

#include "runtime/Runtime.h"
#include "ui/Timer.h"

void RearmLiveCheck(win_MainWindow& window) {
  fw::Deref(window.tmr_LiveCheckTimer()).SetMode(fw::Timer::ModeSingle);
  fw::Deref(window.tmr_LiveCheckTimer()).SetEnabled(true);
}
