// Playing: the real tembrel binary, its box ticked, playing a live 128 kbit/s
// MP3 stream, beside two plain players of the same stream from the same
// server (GStreamer's playbin in gst-launch-1.0, and mpg123), in turns in the
// same run. CPU time of each whole process tree per minute of playing, its
// memory and processes, and what came out of the sound server.
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "Bench.h"
#include "Playing.h"
#include "StreamServer.h"

namespace {

// Tembrel's goals beside the plain GStreamer player.
constexpr double kGoalCpuOverGStreamer = 2;
// Like kGoalCpuOverGStreamer, these goals are only printed beside the figures; the exit status
// does not depend on them.
constexpr double kGoalRssMiB = 80;
constexpr int kGoalProcesses = 1;

struct Runs {
  std::vector<bench::Playing> played;
  int silent = 0;

  // A run that took no stream is dropped. A run whose sound lacks the 440 Hz tone is still kept
  // for the figures, but it is also counted as silent.
  void Add(const std::optional<bench::Playing>& playing) {
    if (!playing) return;
    played.push_back(*playing);
    if (!bench::Hears(playing->sound, 440)) ++silent;
  }
  double MedianCpu() const {
    std::vector<double> cpu;
    for (const bench::Playing& p : played) cpu.push_back(p.cpuMsPerMinute);
    return bench::Median(cpu);
  }
  // The run whose CPU time is the median's, or the nearest above it.
  const bench::Playing& Typical() const {
    // This needs at least one run, because front() is read before the loop. Example with CPU
    // figures 30, 10 and 20 and a median of 20: typical starts at 30; 10 is below the median; 20
    // is at least 20 and below 30, so it is taken.
    const double median = MedianCpu();
    const bench::Playing* typical = &played.front();
    for (const bench::Playing& p : played) {
      if (p.cpuMsPerMinute >= median &&
          (typical->cpuMsPerMinute < median || p.cpuMsPerMinute < typical->cpuMsPerMinute))
        typical = &p;
    }
    return *typical;
  }
  std::string Figures() const {
    std::string all;
    for (const bench::Playing& p : played) all += bench::Format("%s%.0f", all.empty() ? "" : ", ", p.cpuMsPerMinute);
    return all;
  }
};

struct Player {
  std::string name;
  std::function<std::optional<bench::Child>()> start;
  Runs runs;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    bench::Note("usage: %s <tembrel> [seconds] [rounds]", argv[0]);
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
  StreamServer server;
  if (!server.loadMp3(TEMBREL_SINE_MP3) || !server.listen(bench::kStreamPort)) {
    bench::Note("cannot serve " TEMBREL_SINE_MP3 " on the stream port");
    return 2;
  }
  const std::string stream = server.url().toString().toStdString();
  // Each starter is built here, before any round, so a missing program ends the run with status 2
  // before anything plays.
  const auto plain = [](const char* program, std::vector<std::string> args) {
    const std::string path = QStandardPaths::findExecutable(QString::fromUtf8(program)).toStdString();
    if (path.empty()) {
      bench::Note("%s is not on PATH", program);
      std::exit(2);
    }
    // path and args are held by value, so the starter still works after this call returns.
    return [path, args = std::move(args)] { return std::optional<bench::Child>(bench::Spawn(path, args)); };
  };

  // This order is relied on below: index 0 is tembrel, 1 the GStreamer player, 2 mpg123.
  std::vector<Player> players{
      {"tembrel (box ticked)", [&] { return bench::StartTembrelToPlay(argv[1], server); }, {}},
      {"gst-launch-1.0 playbin", plain("gst-launch-1.0", {"playbin", "uri=" + stream}), {}},
      {"mpg123 -q", plain("mpg123", {"-q", stream}), {}},
  };
  // Each round runs every player once, so all three share the same stretches of the run.
  for (int round = 0; round < rounds; ++round) {
    for (Player& player : players) {
      bench::Note("round %d: %s", round + 1, player.name.c_str());
      // When tembrel's box could not be ticked, that player is skipped this round. StopPlayer runs
      // after each player so that its stream has closed before the next one starts.
      if (std::optional<bench::Child> child = player.start()) {
        player.runs.Add(bench::MeasurePlaying(*child, server, seconds));
        bench::StopPlayer(*child, server);
      }
    }
  }

  int silent = 0;
  std::size_t played = 0;
  for (const Player& player : players) {
    // A player with no successful run fails the whole benchmark with status 1, and rows for the
    // players after it are not written.
    if (player.runs.played.empty()) {
      bench::Row("Playing, " + player.name, "failed", "it did not take the stream, see the log");
      return 1;
    }
    bench::Row("Playing, " + player.name, bench::Describe(player.runs.Typical()),
               bench::Format(
                   "median of %zu runs of %d s (%s ms/min); 128 kbit/s MP3 of 440 Hz in real time; whole process tree",
                   player.runs.played.size(), seconds, player.runs.Figures().c_str()));
    silent += player.runs.silent;
    played += player.runs.played.size();
  }
  const Runs& tembrel = players[0].runs;
  const bench::Memory& memory = tembrel.Typical().memory;
  // Memory comes from tembrel's typical run, and the CPU ratios are between medians. Example:
  // medians of 40 and 20 ms/min give 2.00.
  bench::Row("Playing, tembrel / gst-launch-1.0",
             bench::Format("CPU %.2f (goal at most %.0f); RSS %.1f MiB (goal at most %.0f); %d processes (goal %d)",
                           tembrel.MedianCpu() / players[1].runs.MedianCpu(), kGoalCpuOverGStreamer,
                           static_cast<double>(memory.rssKiB) / 1024, kGoalRssMiB, memory.processes, kGoalProcesses),
             bench::Format("tembrel's median CPU over the GStreamer player's (over mpg123's: %.2f), in turns in the "
                           "same run; runs without the tone: %d of %zu",
                           tembrel.MedianCpu() / players[2].runs.MedianCpu(), silent, played));
  // The rows are written either way; any silent run still makes the status 1.
  return silent == 0 ? 0 : 1;
}
