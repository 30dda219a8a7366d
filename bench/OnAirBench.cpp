// On the air and after: the real tembrel binary against a live 128 kbit/s MP3
// server, through one session: off the air before any broadcast, on the air
// with its box clear (the player shows and fetches nothing until the user's
// play), on the air playing (the box ticked), and hidden again after that
// broadcast. CPU time and memory of its whole process tree in each state.
#include <QCoreApplication>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Bench.h"
#include "Playing.h"
#include "StartPlayingBox.h"
#include "StreamServer.h"

namespace {

constexpr int kSettleMs = 10000;

// Goals: on the air with the box clear, and hidden after a broadcast beside off the air before any.
constexpr double kGoalClearRssMiB = 60;
constexpr double kGoalClosedSeconds = 1;
constexpr double kGoalHiddenCpuMsPerMinute = 2;
constexpr double kGoalHiddenRssMiB = 20;

double MiB(long kib) { return static_cast<double>(kib) / 1024; }

// The stream requests ("GET /listen") the server has had so far.
long StreamRequests(const StreamServer& server) {
  long count = 0;
  for (const StreamServer::Request& request : server.requests()) {
    if (request.path.split('?').first() == "/listen") ++count;
  }
  return count;
}

// Off the air, a minute costs a few tens of milliseconds, and one minute
// differs from the next by about as much: each figure is the median of
// kCpuWindows windows. Each window starts at a check, so that all hold the
// same number of checks, each at the same place (a minute taken at any
// moment holds four or five).
constexpr int kCpuWindows = 3;

struct OffAirCpu {
  std::vector<double> windows;  // ms/min, in order
  double Median() const { return bench::Median(windows); }
  std::string All() const {
    std::string all;
    for (double w : windows) all += bench::Format("%s%.1f", all.empty() ? "" : ", ", w);
    return all;
  }
};

// Empty when a check did not come.
std::optional<OffAirCpu> CpuOffTheAir(const bench::Child& child, StreamServer& server, int seconds) {
  OffAirCpu cpu;
  for (int i = 0; i < kCpuWindows; ++i) {
    if (!bench::AnswerNextCheck(server, "HTTP/1.0 404 Not Found")) return std::nullopt;
    cpu.windows.push_back(bench::TreeCpuMsPerMinute(child.pid, seconds));
  }
  return cpu;
}

std::string Figures(double cpuMsPerMinute, const bench::Memory& memory) {
  return bench::Format("%.1f ms/min; %s; %d processes", cpuMsPerMinute, bench::Describe(memory).c_str(),
                       memory.processes);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    bench::Note("usage: %s <tembrel> [seconds]", argv[0]);
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
  StreamServer server;
  server.setPacing(StreamServer::Pacing::RealTime);
  server.setRootResponse("HTTP/1.0 404 Not Found");
  if (!server.loadMp3(TEMBREL_SINE_MP3) || !server.listen(bench::kStreamPort)) {
    bench::Note("cannot serve " TEMBREL_SINE_MP3 " on the stream port");
    return 2;
  }
  bench::Child child = bench::Spawn(argv[1]);
  const auto fail = [&](const char* why) {
    bench::Note("%s", why);
    bench::Stop(child);
    bench::Row("On the air", "failed", "see the log");
    return 1;
  };

  if (!bench::Await([&] { return !server.requests().isEmpty(); }, 30000)) return fail("no check within 30 s");
  const std::optional<OffAirCpu> offCpu = CpuOffTheAir(child, server, seconds);
  if (!offCpu) return fail("the checks stopped off the air");
  const bench::Memory off = bench::TreeMemory(child.pid);

  const long streamRequestsBefore = StreamRequests(server);
  if (!bench::AnswerNextCheck(server, "HTTP/1.0 200 OK")) return fail("no check went on the air");
  bench::RunFor(kSettleMs);
  const double clearCpu = bench::TreeCpuMsPerMinute(child.pid, seconds);
  const bench::Memory clear = bench::TreeMemory(child.pid);
  const long clearStreamRequests = StreamRequests(server) - streamRequestsBefore;

  if (!bench::TickStartPlayingBox()) return fail("the box could not be ticked");
  if (!bench::AnswerNextCheck(server, "HTTP/1.0 404 Not Found")) return fail("no check went off the air");
  if (!bench::AnswerNextCheck(server, "HTTP/1.0 200 OK")) return fail("no check went on the air again");
  const std::optional<bench::Playing> playing = bench::MeasurePlaying(child, server, seconds);
  if (!playing) return fail("the player took no stream the second time");

  if (!bench::AnswerNextCheck(server, "HTTP/1.0 404 Not Found")) return fail("no check went off the air again");
  const bench::Clock::time_point hidden = bench::Clock::now();
  const auto closed = bench::Await([&] { return server.activeStreams() == 0; }, 60000);
  if (!closed) return fail("the hidden player kept its stream for a minute");
  bench::RunFor(kSettleMs);
  const qint64 streamed = server.bytesStreamed();
  const std::optional<OffAirCpu> hiddenCpu = CpuOffTheAir(child, server, seconds);
  if (!hiddenCpu) return fail("the checks stopped while hidden");
  const bench::Memory afterwards = bench::TreeMemory(child.pid);
  const qint64 streamedHidden = server.bytesStreamed() - streamed;
  bench::Stop(child);

  bench::Row("Off the air, before a broadcast", Figures(offCpu->Median(), off),
             bench::Format("real binary, 404 server; CPU: median of %d windows of %d s from a check (%s ms/min), "
                           "from its second check on",
                           kCpuWindows, seconds, offCpu->All().c_str()));
  bench::Row("On the air, box clear",
             bench::Format("%s; stream requests %ld (goal 0); RSS %.1f MiB (goal at most %.0f)",
                           Figures(clearCpu, clear).c_str(), clearStreamRequests, MiB(clear.rssKiB), kGoalClearRssMiB),
             bench::Format("200 server; CPU over %d s from %d s after the check that put it on the air; stream "
                           "requests from that check on",
                           seconds, kSettleMs / 1000));
  bench::Row("On the air, playing", bench::Describe(*playing),
             bench::Format("box ticked, the next broadcast; CPU over %d s from %d s after the player took the stream",
                           seconds, kSettleMs / 1000));
  bench::Row("Hidden after that broadcast",
             bench::Format("%s; stream closed in %.2f s (goal within %.0f s)",
                           Figures(hiddenCpu->Median(), afterwards).c_str(),
                           bench::Milliseconds(*closed - hidden) / 1000, kGoalClosedSeconds),
             bench::Format("404 server; the stream closed after the check that hid the player; CPU as before the "
                           "broadcast (%s ms/min), from the first check %d s later; bytes streamed from then: %lld",
                           hiddenCpu->All().c_str(), kSettleMs / 1000, static_cast<long long>(streamedHidden)));
  bench::Row("Hidden after a broadcast / before",
             bench::Format("CPU %+.1f ms/min (goal at most %+.0f); RSS %+.1f MiB (goal at most %+.0f)",
                           hiddenCpu->Median() - offCpu->Median(), kGoalHiddenCpuMsPerMinute,
                           MiB(afterwards.rssKiB - off.rssKiB), kGoalHiddenRssMiB),
             bench::Format("the two rows of this run; %s", bench::Ratios(afterwards, off).c_str()));
  return bench::Hears(playing->sound, 440) ? 0 : 1;
}
