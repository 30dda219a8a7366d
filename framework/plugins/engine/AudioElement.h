#pragma once

#include <litehtml/litehtml.h>

#include <string>
#include <vector>

namespace fw::engine {

// The audio element, laid out as a replaced element: a box of its own size,
// or of the size that the page's style gives it, in which the player's
// controls are placed. Its children, the sources and the fallback content
// for renderers without audio, are neither laid out nor drawn; the sources
// are kept aside, in page order.
class AudioElement : public litehtml::html_tag {
 public:
  struct Source {
    std::string src;
    std::string type;
  };
  // The size of the controls when the style gives none, as browsers draw them.
  static constexpr int kWidth = 300, kHeight = 54;

  explicit AudioElement(const std::shared_ptr<litehtml::document>& document);

  const std::vector<Source>& Sources() const { return sources_; }
  bool HasAttribute(const char* name) const { return get_attr(name) != nullptr; }

  bool appendChild(const litehtml::element::ptr& child) override;
  bool is_replaced() const override { return true; }
  int line_height() const override { return height(); }
  void get_content_size(litehtml::size& size, int maxWidth) override;
  int render(int x, int y, int maxWidth, bool secondPass = false) override;

 private:
  std::vector<Source> sources_{};
};

}  // namespace fw::engine
