#include "GStreamer.h"

#include <gst/gst.h>

namespace fw::engine {

bool StartGStreamer() {
  static const bool started = [] {
    // The player fetches http: only, so the HTTP source's library needs no
    // TLS: without this it loads GnuTLS and the system's certificate store as
    // it starts, some 6 MiB that a hidden player would keep for the rest of
    // the week.
    g_setenv("GIO_USE_TLS", "dummy", TRUE);
    return gst_init_check(nullptr, nullptr, nullptr) != FALSE;
  }();
  return started;
}

}  // namespace fw::engine
