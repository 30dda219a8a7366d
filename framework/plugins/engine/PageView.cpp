/*
 * Shows an HTML page in a widget through litehtml. SetHtml parses the page against one shared
 * context, makes an AudioPlayer for each audio element the container gathered, lays the page out,
 * and only then starts the players. Layout renders to the widget's current width and moves each
 * player's controls onto its box. paintEvent draws through a QPainter that the container holds
 * only while the draw runs.
 */
#include "PageView.h"

#include <QPainter>

#include "AudioElement.h"
#include "AudioPlayer.h"
#include "MasterStyleSheet.h"

namespace fw::engine {

namespace {

// One context for every view, built on the first call, so the master style sheet is parsed only
// once.
litehtml::context& Context() {
  static litehtml::context context = [] {
    litehtml::context c;
    c.load_master_stylesheet(kMasterStyleSheet);
    return c;
  }();
  return context;
}

}  // namespace

PageView::PageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the page paints all of it
}

PageView::~PageView() = default;

void PageView::SetHtml(const QString& html, const QUrl& base) {
  Clear();
  // While the document is built, the container gathers the audio elements that it reads; the
  // players below are made from that list.
  document_ = litehtml::document::createFromUTF8(html.toUtf8().constData(), &container_, &Context());
  for (const std::shared_ptr<AudioElement>& element : container_.AudioElements()) {
    players_.push_back(std::make_unique<AudioPlayer>(*this, element, base));
  }
  // Once the elements are handed to players, the list is emptied so that the next page starts with
  // none.
  container_.ForgetElements();
  // Layout runs before any Start, so each player is already placed on its box when it begins.
  Layout();
  for (const std::unique_ptr<AudioPlayer>& player : players_) player->Start();
}

void PageView::Clear() {
  // The players go before the document because they hold its elements.
  players_.clear();  // their streams close now
  document_.reset();
  container_.ForgetElements();
  update();
}

testing::AudioProbe PageView::Audio() const {
  // Only the first player is probed; a page with no audio gives an empty probe.
  return players_.empty() ? testing::AudioProbe{} : players_.front()->Probe();
}

void PageView::Layout() {
  if (!document_) return;
  document_->render(width());
  for (const std::unique_ptr<AudioPlayer>& player : players_) player->Place();
  update();
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);  // the canvas, where the page draws nothing
  if (!document_) return;
  container_.SetPainter(&painter);
  const litehtml::position clip(0, 0, width(), height());
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
  // The painter is local to this call, so the container must not keep it after the draw.
  container_.SetPainter(nullptr);
}

void PageView::resizeEvent(QResizeEvent*) { Layout(); }

}  // namespace fw::engine
