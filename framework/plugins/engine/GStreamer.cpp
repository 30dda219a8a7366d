#include "GStreamer.h"

#include <gst/gst.h>

namespace fw::engine {

bool StartGStreamer() {
  static const bool started = gst_init_check(nullptr, nullptr, nullptr);
  return started;
}

}  // namespace fw::engine
