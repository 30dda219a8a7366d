/*
 * Reads this process's open descriptor count and resident bytes from /proc.
 */
#include "ProcessFigures.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tembrel::test {

int OpenFileDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

std::int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0, resident = 0;
  statm >> size >> resident;
  // The second field of statm counts resident pages; a failed read leaves 0.
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace tembrel::test
