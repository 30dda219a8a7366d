#pragma once

#include <cstdint>

namespace tembrel::test {

// What this process holds, read from /proc.
int OpenFileDescriptors();
std::int64_t ResidentBytes();

}  // namespace tembrel::test
