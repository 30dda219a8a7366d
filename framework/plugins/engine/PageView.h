#pragma once

#include <litehtml/litehtml.h>

#include <QUrl>
#include <QWidget>
#include <memory>
#include <vector>

#include "../HTMLEngine.h"
#include "PageContainer.h"

namespace fw::engine {

class AudioPlayer;

// The HTML engine: litehtml lays the page out and draws it through QPainter;
// each audio element is played by an AudioPlayer whose controls sit on the
// element's box. The page runs no script.
class PageView final : public QWidget, public HTMLEngine {
 public:
  explicit PageView(QWidget* parent);
  ~PageView() override;

  QWidget* View() override { return this; }
  void SetHtml(const QString& html, const QUrl& base) override;
  void Clear() override;
  testing::AudioProbe Audio() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Lays the page out to the view's width and places the players' controls.
  void Layout();

  // NOTE: in this order: the document draws through the container, and the
  // players hold the document's elements.
  PageContainer container_{*this};
  litehtml::document::ptr document_{};
  std::vector<std::unique_ptr<AudioPlayer>> players_{};
};

}  // namespace fw::engine
