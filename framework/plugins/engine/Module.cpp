// The HTML engine module's entry point: HTMLViewer loads this module with its
// first page and calls tembrel_CreateHTMLEngine for each view.
#include <type_traits>

#include "PageView.h"

extern "C" __attribute__((visibility("default"))) fw::HTMLEngine* tembrel_CreateHTMLEngine(QWidget* parent) {
  return new fw::engine::PageView(parent);
}

// The module and the viewer must agree on the entry point's type.
static_assert(std::is_same_v<decltype(&tembrel_CreateHTMLEngine), fw::HTMLEngineFactory>);
