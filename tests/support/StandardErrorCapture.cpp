/*
 * Points descriptor 2 at a temporary file, then restores the saved descriptor on Text or on
 * destruction, whichever comes first.
 */
#include "StandardErrorCapture.h"

#include <unistd.h>

#include <cstdio>

namespace tembrel::test {

StandardErrorCapture::StandardErrorCapture() : saved_(dup(STDERR_FILENO)) {
  file_.open();
  // Output buffered earlier is flushed now, so it still goes to the old target.
  std::fflush(stderr);
  dup2(file_.handle(), STDERR_FILENO);
}

StandardErrorCapture::~StandardErrorCapture() { Restore(); }

std::string StandardErrorCapture::Text() {
  Restore();
  file_.seek(0);
  return file_.readAll().toStdString();
}

void StandardErrorCapture::Restore() {
  // A negative saved_ means standard error is already back, so a Text call followed by the
  // destructor restores only once.
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
}

}  // namespace tembrel::test
