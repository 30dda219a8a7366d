#pragma once

namespace fw::engine {

// The renderer's own style sheet, under the page's: only what the elements
// of a player page need, as browsers lay them out.
inline constexpr char kMasterStyleSheet[] = R"CSS(
html { display: block; }
head, script, style, source, title, meta, link { display: none; }
body { display: block; margin: 8px; }
audio { display: inline-block; }
)CSS";

}  // namespace fw::engine
