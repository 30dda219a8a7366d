/*
 * Starts and ends the framework runtime for a test binary. While a ReportWatch lives, each
 * unhandled exception is appended to one list that the watch exposes.
 */
#include "RuntimeSession.h"

#include "eventloop/EventLoop.h"
#include "runtime/Runtime.h"
#include "runtime/Testing.h"

namespace tembrel::test {

namespace {

const char* savedProgramName = nullptr;
std::vector<std::exception_ptr> reports;

void Record(std::exception_ptr e) { reports.push_back(e); }

}  // namespace

void StartRuntime(const char* programName) {
  savedProgramName = programName;
  fw::RuntimeInit(programName);
}

int EndRuntime() {
  fw::RuntimePerformFinalizers();
  int status = fw::RuntimeExit();
  // The runtime is started again under the saved name, so any tests that follow still have one.
  fw::RuntimeInit(savedProgramName);
  return status;
}

ReportWatch::ReportWatch() {
  // The list is shared by every watch, so a new watch drops whatever earlier ones recorded.
  reports.clear();
  fw::testing::RuntimeSetUnhandledExceptionObserver(&Record);
}

ReportWatch::~ReportWatch() { fw::testing::RuntimeSetUnhandledExceptionObserver(nullptr); }

const std::vector<std::exception_ptr>& ReportWatch::Reports() const { return reports; }

}  // namespace tembrel::test
