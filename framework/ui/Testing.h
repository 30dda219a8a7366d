#pragma once

#include <cstddef>

// What the window layer offers tests alone.
namespace fw::testing {

// How many windows the framework keeps; they go with the application.
std::size_t KeptWindowCount();

}  // namespace fw::testing
