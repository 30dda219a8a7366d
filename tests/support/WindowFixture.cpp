/*
 * Gives each test a 600 by 250 window on the monitor's blue, adds controls to it by class, and
 * captures the content area. A capture is either the image the content area paints itself or the
 * image the offscreen screen shows after the window is exposed.
 */
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace tembrel::test {

namespace s = fw::settings;

WindowFixture::WindowFixture() {
  // The colour is masked to 0xRRGGBB, which drops the alpha byte that rgb() includes.
  fw::_SetProperties(*window, s::Block({
                                  s::Integer("Width", 600),
                                  s::Integer("Height", 250),
                                  s::Boolean("Resizeable", false),
                                  s::Boolean("HasBackColor", true),
                                  s::Color("BackColor", kWindowBlue.rgb() & 0xFFFFFF),
                              }));
}

QImage WindowFixture::Grab() const { return window->ContentArea()->grab().toImage(); }

void WindowFixture::Show() const {
  window->ContentArea()->window()->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window->ContentArea()->window()));
}

QImage WindowFixture::GrabScreen() const {
  QWidget* content = window->ContentArea();
  // grabWindow takes coordinates relative to the top-level window, so the content area's origin is
  // first mapped into it.
  QPoint origin = content->mapTo(window->ContentArea()->window(), QPoint(0, 0));
  return QGuiApplication::primaryScreen()
      ->grabWindow(window->ContentArea()->window()->winId(), origin.x(), origin.y(), content->width(),
                   content->height())
      .toImage();
}

std::string ButtonCaption(const fw::RectControl& button) {
  // The control's Qt widget must be a QAbstractButton, because static_cast does not check its
  // type.
  return static_cast<const QAbstractButton*>(button.QtWidget())->text().toStdString();
}

}  // namespace tembrel::test
