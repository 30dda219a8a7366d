/*
 * Maps the body's bgcolor attribute to background-color before litehtml's own attribute parsing
 * runs.
 */
#include "BodyElement.h"

namespace fw::engine {

void BodyElement::parse_attributes() {
  if (const char* color = get_attr("bgcolor")) m_style.add_property("background-color", color, nullptr, false, this);
  el_body::parse_attributes();
}

}  // namespace fw::engine
