/*
 * Gathers the player tests' shared steps: putting the stream server on the air and running a check
 * so the window loads the player page, showing pages of a test's own, and finding the controls the
 * engine draws by their accessible names. Waits use RunUntil with kPlayerWatchdogMs because
 * playback runs in real time. StreamRequests counts only requests for /listen and leaves out the
 * checks' requests for the root.
 */
#include "PlayerFixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <algorithm>

#include "EventLoop.h"
#include "plugins/HTMLViewer.h"
#include "ui/CheckBox.h"
#include "ui/FolderItem.h"

namespace tembrel::test {

void PlayerTest::SetUp() {
  // The sound server must be ready before MonitorTest::SetUp builds the window, and its log
  // explains a failure.
  ASSERT_TRUE(sound.Ready()) << sound.Log().toStdString();
  MonitorTest::SetUp();
}

void PlayerTest::GoOnAirWith(StreamServer::Pacing pacing, bool startPlaying) {
  // The MP3, pacing and root reply are set before listen, and the box is set before RunNextCheck,
  // so the page the check builds sees all of them.
  ASSERT_TRUE(server.loadMp3(TEMBREL_TONE_MP3));
  server.setPacing(pacing);
  server.setRootResponse("HTTP/1.0 200 OK", {"Content-Type: audio/mpeg"});
  ASSERT_TRUE(server.listen());
  PointAt(server.port());
  window->chk_StartPlaying()->SetValue(startPlaying);
  RunNextCheck();
  ASSERT_TRUE(window->LinkOpen);
  ASSERT_NE(window->htm_AudioPlayer()->HtmlEngine(), nullptr);
}

void PlayerTest::ShowPage(const std::string& body) {
  fw::HTMLViewer& viewer = *window->htm_AudioPlayer();
  viewer.SetVisible(true);
  viewer.LoadPage("<html><body>" + body + "</body></html>", fw::GetTemporaryFolderItem());
}

void PlayerTest::ShowStreamOnPort(std::uint16_t port) {
  ShowPage("<audio controls autoplay><source src=\"http://127.0.0.1:" + std::to_string(port) +
           "/listen\" type=\"audio/mpeg\"></audio>");
}

fw::HTMLEngine& PlayerTest::Engine() { return *window->htm_AudioPlayer()->HtmlEngine(); }

void PlayerTest::ExpectPlaying() {
  // ASSERT ends the test if playback never starts, so the moving time is checked only once the
  // player plays.
  ASSERT_TRUE(RunUntil([&] { return Audio().playing; }, kPlayerWatchdogMs)) << "state: " << Audio().state;
  EXPECT_TRUE(RunUntil([&] { return Audio().state != "0:00"; }, kPlayerWatchdogMs)) << "its time moves on";
  EXPECT_TRUE(Audio().holdsStream);
  EXPECT_TRUE(ShowsIcon(QStringLiteral("Pause"), QStyle::SP_MediaPause)) << "pause is offered";
}

void PlayerTest::ExpectStoppedWith(const std::string& why) {
  EXPECT_TRUE(RunUntil([&] { return Audio().state == why; }, kPlayerWatchdogMs)) << "state: " << Audio().state;
  EXPECT_FALSE(Audio().playing);
  EXPECT_FALSE(Audio().holdsStream);
  EXPECT_TRUE(ShowsIcon(QStringLiteral("Play"), QStyle::SP_MediaPlay)) << "play is offered again";
}

QAbstractButton* PlayerTest::Button(const QString& name) {
  const QList<QAbstractButton*> buttons = Engine().View()->findChildren<QAbstractButton*>();
  // Takes the first button with that accessible name and returns nullptr if none has it.
  const auto it = std::find_if(buttons.begin(), buttons.end(),
                               [&](const QAbstractButton* b) { return b->accessibleName() == name; });
  return it == buttons.end() ? nullptr : *it;
}

bool PlayerTest::ShowsIcon(const QString& name, QStyle::StandardPixmap icon) {
  const QAbstractButton* button = Button(name);
  const QSize size = button ? button->iconSize() : QSize();
  // The icons are compared as images rendered at the button's icon size, and a missing button
  // gives false through the short-circuit before its icon is touched.
  return button && button->icon().pixmap(size).toImage() == button->style()->standardIcon(icon).pixmap(size).toImage();
}

void PlayerTest::Press(const QString& name) {
  QAbstractButton* button = Button(name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  button->click();
}

QSlider* PlayerTest::Volume() { return Engine().View()->findChild<QSlider*>(); }

int PlayerTest::StreamRequests(const StreamServer& s) {
  const QList<StreamServer::Request> requests = s.requests();
  return int(std::count_if(requests.cbegin(), requests.cend(),
                           [](const StreamServer::Request& r) { return r.path == "/listen"; }));
}

}  // namespace tembrel::test
