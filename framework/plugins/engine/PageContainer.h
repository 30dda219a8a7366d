#pragma once

#include <litehtml/litehtml.h>

#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace fw::engine {

class AudioElement;

// What litehtml asks of the platform, on Qt: fonts and text through
// QFontMetrics, drawing through the QPainter given as the device context,
// the view's size as the viewport. The renderer takes only what the page
// holds: no image, style sheet or link is fetched, nothing is navigated to.
class PageContainer final : public litehtml::document_container {
 public:
  explicit PageContainer(const QWidget& view) : view_(view) {}

  // The audio elements made for the page being parsed, in page order.
  const std::vector<std::shared_ptr<AudioElement>>& AudioElements() const { return audio_; }
  // Forgets them, for the next page.
  void ForgetElements() { audio_.clear(); }
  // The painter that the page is being drawn with, nullptr between paintings: litehtml clips without naming it.
  void SetPainter(QPainter* painter) { painter_ = painter; }

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* metrics) override;
  void delete_font(litehtml::uint_ptr font) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
  void draw_text(litehtml::uint_ptr painter, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }
  void draw_list_marker(litehtml::uint_ptr painter, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
  void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& size) override { size = {}; }
  void draw_background(litehtml::uint_ptr painter, const litehtml::background_paint& background) override;
  void draw_borders(litehtml::uint_ptr painter, const litehtml::borders& borders, const litehtml::position& box,
                    bool root) override;
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override;
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& radius, bool validX,
                bool validY) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag,
                                                    const litehtml::string_map& attributes,
                                                    const std::shared_ptr<litehtml::document>& document) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  const QWidget& view_;
  QPainter* painter_ = nullptr;
  std::vector<std::shared_ptr<AudioElement>> audio_{};
};

}  // namespace fw::engine
