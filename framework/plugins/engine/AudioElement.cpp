/*
 * Makes the audio element an inline-block replaced box. Its children are not laid out, but each
 * source child's src and type are recorded in the order they arrive. Layout gives the box either
 * the fixed player size or the size its style sets.
 */
#include "AudioElement.h"

#include <litehtml/document.h>

#include <cstring>

namespace fw::engine {

AudioElement::AudioElement(const std::shared_ptr<litehtml::document>& document) : html_tag(document) {
  m_display = litehtml::display_inline_block;
}

bool AudioElement::appendChild(const litehtml::element::ptr& child) {
  const char* tag = child->get_tagName();
  if (tag && std::strcmp(tag, "source") == 0)
    sources_.push_back({child->get_attr("src", ""), child->get_attr("type", "")});
  return true;
}

void AudioElement::get_content_size(litehtml::size& size, int) {
  size.width = kWidth;
  size.height = kHeight;
}

int AudioElement::render(int x, int y, int maxWidth, bool) {
  calc_outlines(maxWidth);
  m_pos.move_to(x, y);
  // Without a CSS width the box is kWidth wide; with 600 px available, a width of 50% gives 300.
  m_pos.width = m_css_width.is_predefined() ? kWidth : m_css_width.calc_percent(maxWidth);
  if (m_css_height.is_predefined() || !get_predefined_height(m_pos.height)) m_pos.height = kHeight;
  calc_auto_margins(maxWidth);
  m_pos.x += content_margins_left();
  m_pos.y += content_margins_top();
  return m_pos.width + content_margins_left() + content_margins_right();
}

}  // namespace fw::engine
