/*
 * Implements litehtml's platform callbacks on Qt for one view. Fonts are heap QFonts whose
 * pointers litehtml holds as handles until delete_font. The device context is a QPainter pointer,
 * and clipping uses the painter set through SetPainter, because litehtml's clip calls name none.
 * create_element substitutes BodyElement and AudioElement, and remembers each audio element so
 * players can be attached after parsing. The image, CSS import, link and navigation callbacks do
 * nothing.
 */
#include "PageContainer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <cstring>

#include "AudioElement.h"
#include "BodyElement.h"

namespace fw::engine {

namespace {

// The handles litehtml passes back are the pointers given to it: a QPainter for hdc and a QFont
// from create_font.
QPainter& Painter(litehtml::uint_ptr hdc) { return *reinterpret_cast<QPainter*>(hdc); }
const QFont& Font(litehtml::uint_ptr font) { return *reinterpret_cast<const QFont*>(font); }
QColor ColorOf(const litehtml::web_color& c) { return QColor(c.red, c.green, c.blue, c.alpha); }
QRect RectOf(const litehtml::position& p) { return QRect(p.x, p.y, p.width, p.height); }

// "Arial, 'DejaVu Sans', sans-serif" as a list of families.
QStringList Families(const char* faceName) {
  QStringList families;
  // When an entry begins with a quote, its first and last characters are dropped, so "'DejaVu
  // Sans'" yields DejaVu Sans; empty entries drop out.
  for (QString family : QString::fromUtf8(faceName).split(u',', Qt::SkipEmptyParts)) {
    family = family.trimmed();
    if (family.size() > 1 && (family.front() == u'"' || family.front() == u'\''))
      family = family.mid(1, family.size() - 2);
    if (!family.isEmpty()) families << family;
  }
  return families;
}

}  // namespace

litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* metrics) {
  auto* font = new QFont();
  font->setFamilies(Families(faceName));
  // A size of zero or less falls back to the 16 px default.
  font->setPixelSize(size > 0 ? size : get_default_font_size());
  // Weights such as 400 or 700 pass straight through, clamped to the range 1 to 1000.
  font->setWeight(QFont::Weight(qBound(1, weight, 1000)));
  font->setItalic(italic == litehtml::fontStyleItalic);
  font->setUnderline(decoration & litehtml::font_decoration_underline);
  font->setStrikeOut(decoration & litehtml::font_decoration_linethrough);
  font->setOverline(decoration & litehtml::font_decoration_overline);
  if (metrics) {
    const QFontMetrics fm(*font);
    metrics->ascent = fm.ascent();
    metrics->descent = fm.descent();
    metrics->height = fm.height();
    metrics->x_height = fm.xHeight();
  }
  return reinterpret_cast<litehtml::uint_ptr>(font);
}

void PageContainer::delete_font(litehtml::uint_ptr font) { delete reinterpret_cast<QFont*>(font); }

int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) {
  return QFontMetrics(Font(font)).horizontalAdvance(QString::fromUtf8(text));
}

void PageContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                              litehtml::web_color color, const litehtml::position& pos) {
  QPainter& painter = Painter(hdc);
  painter.setFont(Font(font));
  painter.setPen(ColorOf(color));
  // litehtml gives the top of the text box while Qt draws at the baseline, so the ascent is added.
  painter.drawText(QPoint(pos.x, pos.y + QFontMetrics(Font(font)).ascent()), QString::fromUtf8(text));
}

// At a logical DPI of 96, 12 pt is 12*96/72 = 16 px; integer division truncates.
int PageContainer::pt_to_px(int pt) const { return pt * view_.logicalDpiY() / 72; }

void PageContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  Painter(hdc).fillRect(RectOf(marker.pos), ColorOf(marker.color));
}

void PageContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& background) {
  QRect area = RectOf(background.clip_box);
  // The root background covers the whole clip box; any other background is cut to its border box.
  if (!background.is_root) area &= RectOf(background.border_box);
  // Fully transparent colours draw nothing.
  if (background.color.alpha) Painter(hdc).fillRect(area, ColorOf(background.color));
}

void PageContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& box, bool) {
  const auto side = [&](const litehtml::border& border, const QRect& rect) {
    // Only sides with a width and a style above hidden are painted, each as a solid fill of its
    // colour.
    if (border.width > 0 && border.style > litehtml::border_style_hidden) {
      Painter(hdc).fillRect(rect, ColorOf(border.color));
    }
  };
  const QRect r = RectOf(box);
  side(borders.top, QRect(r.left(), r.top(), r.width(), borders.top.width));
  // QRect's bottom() and right() are inclusive, hence the +1: a box at y 0 of height 10 with a 2
  // px bottom border fills rows 8 and 9.
  side(borders.bottom, QRect(r.left(), r.bottom() + 1 - borders.bottom.width, r.width(), borders.bottom.width));
  side(borders.left, QRect(r.left(), r.top(), borders.left.width, r.height()));
  side(borders.right, QRect(r.right() + 1 - borders.right.width, r.top(), borders.right.width, r.height()));
}

void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform transform) {
  QString s = QString::fromStdString(text);
  switch (transform) {
    case litehtml::text_transform_uppercase: s = s.toUpper(); break;
    case litehtml::text_transform_lowercase: s = s.toLower(); break;
    case litehtml::text_transform_capitalize:
      // Capitalize raises only the first character of the whole text.
      if (!s.isEmpty()) s[0] = s[0].toUpper();
      break;
    case litehtml::text_transform_none: break;
  }
  text = s.toStdString();
}

// NOTE: litehtml nests its clips: each set_clip is undone by the del_clip after it.
void PageContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
  // With no painter set, set_clip and del_clip both do nothing, so they stay paired.
  if (!painter_) return;
  painter_->save();
  painter_->setClipRect(RectOf(pos), Qt::IntersectClip);
}

void PageContainer::del_clip() {
  if (painter_) painter_->restore();
}

void PageContainer::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, view_.width(), view_.height());
}

std::shared_ptr<litehtml::element> PageContainer::create_element(const litehtml::tchar_t* tag,
                                                                 const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>& document) {
  if (std::strcmp(tag, "body") == 0) return std::make_shared<BodyElement>(document);
  // The element is also remembered, in creation order, until ForgetElements.
  if (std::strcmp(tag, "audio") == 0) return audio_.emplace_back(std::make_shared<AudioElement>(document));
  // nullptr leaves every other tag to litehtml's own elements.
  return nullptr;
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = view_.width();
  media.height = view_.height();
  // Without a screen, the view's own size stands in for the device's.
  media.device_width = view_.screen() ? view_.screen()->size().width() : view_.width();
  media.device_height = view_.screen() ? view_.screen()->size().height() : view_.height();
  media.color = 8;
  media.resolution = view_.logicalDpiY();
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "en";
  culture.clear();
}

}  // namespace fw::engine
