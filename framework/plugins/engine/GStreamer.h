#pragma once

namespace fw::engine {

// Starts GStreamer on the first call, without a command line of ours: it
// takes no options from the application's. False where it cannot start.
bool StartGStreamer();

}  // namespace fw::engine
