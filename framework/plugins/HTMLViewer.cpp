#include "HTMLViewer.h"

#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "../eventloop/EventLoop.h"
#include "../runtime/ClassInfo.h"
#include "../ui/FolderItem.h"
#include "HTMLEngine.h"
#include "HTMLEngineModule.h"

namespace fw {

HTMLViewer::HTMLViewer() : Described(NewUIObject<QWidget>()) {
  auto* layout = new QVBoxLayout(QtWidget());
  layout->setContentsMargins(0, 0, 0, 0);
}

HTMLViewer::~HTMLViewer() = default;

void HTMLViewer::StartEngine() {
  engine_ = CreateHTMLEngine(*QtWidget());
  if (!engine_) return;
  // Shown and laid out now, not on a later turn of the loop, so that the
  // first page is laid out at the viewer's size.
  engine_->View()->show();
  QtWidget()->layout()->addWidget(engine_->View());
  QtWidget()->layout()->activate();
}

void HTMLViewer::LoadPage(std::string_view source, const Ref<FolderItem>& base) {
  CheckMainThread();
  if (!engine_) StartEngine();
  source_ = std::string(source);
  pageCleared_ = false;
  ShowSource(base);
  base_ = base;  // the page before, and its base file, go now
}

void HTMLViewer::ShowSource(const Ref<FolderItem>& base) {
  if (!engine_) return;
  QUrl baseUrl = base ? QUrl::fromLocalFile(QString::fromStdString(base->NativePath())) : QUrl();
  engine_->SetHtml(QString::fromStdString(source_), baseUrl);
}

void HTMLViewer::SetVisible(bool visible) {
  RectControl::SetVisible(visible);
  if (!engine_) return;
  if (!visible) {
    // Nothing runs where the user cannot see it: no stream, no sound, no timers.
    if (!std::exchange(pageCleared_, true)) engine_->Clear();
  } else if (pageCleared_) {
    // Shown again: the page comes back, loaded afresh, unless a new one comes
    // first, as it does when the window goes on the air. The old page is not
    // brought back in between.
    QTimer::singleShot(0, QtWidget(), [this] {
      if (pageCleared_ && Visible()) {
        pageCleared_ = false;
        ShowSource(base_);
      }
    });
  }
}

void HTMLViewer::RaiseOpen() {
  _HTMLViewerPlugin::RaiseOpen();
  RaiseEvent(*this, OpenEvent);
}

}  // namespace fw
