"""A PulseAudio server of the run's own with a null sink: the player has a
sound output, and nothing is heard."""

import os
import subprocess
import time

from processes import spawn, stop


class SoundServer:
    def __init__(self, folder, timeout=10):
        socket = os.path.join(folder, "pulse-native")
        self._process = spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                               "-L", "module-null-sink", "-L", f"module-native-protocol-unix socket={socket}"],
                              env=dict(os.environ, XDG_RUNTIME_DIR=folder, HOME=folder),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.address = "unix:" + socket
        deadline = time.monotonic() + timeout
        while not os.path.exists(socket):
            if time.monotonic() > deadline or self._process.poll() is not None:
                self.close()
                raise RuntimeError("PulseAudio did not start")
            time.sleep(0.05)

    def close(self):
        stop(self._process)
