#pragma once

#include <QTemporaryFile>
#include <string>

namespace tembrel::test {

// Standard error goes to a file while it lives.
class StandardErrorCapture {
 public:
  StandardErrorCapture();
  ~StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  // What was written, once standard error is given back.
  std::string Text();

 private:
  void Restore();

  QTemporaryFile file_;
  int saved_;
};

}  // namespace tembrel::test
