#pragma once

#include <litehtml/litehtml.h>
// After litehtml.h, without which it does not compile.
#include <litehtml/el_body.h>

namespace fw::engine {

// The body element, whose bgcolor attribute gives its background colour, as
// browsers map the presentational attributes of old HTML onto style.
class BodyElement : public litehtml::el_body {
 public:
  using el_body::el_body;

  void parse_attributes() override;
};

}  // namespace fw::engine
