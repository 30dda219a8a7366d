#pragma once

#include "Testing.h"

class QString;
class QUrl;
class QWidget;

namespace fw {

// The HTML engine's side of HTMLViewer. It lives in a module of its own,
// loaded with the first page (see HTMLEngineModule.h), so that a process that
// never shows a page maps nothing of the renderer nor of the media framework.
// Only Qt's own types and the standard library's cross between the two.
class HTMLEngine {
 public:
  virtual ~HTMLEngine() = default;

  // The engine's view, to be placed by the viewer.
  virtual QWidget* View() = 0;
  // Shows `html` with `base` as its location.
  virtual void SetHtml(const QString& html, const QUrl& base) = 0;
  // Drops the page and all that it plays, for a view that is hidden.
  virtual void Clear() = 0;
  // The first audio element of the page shown, for tests.
  virtual testing::AudioProbe Audio() const = 0;
};

// The module's one entry point, an extern "C" function of this name and
// type: it makes a view as a child of `parent`.
using HTMLEngineFactory = HTMLEngine* (*)(QWidget* parent);
inline constexpr char kHTMLEngineFactoryName[] = "tembrel_CreateHTMLEngine";

}  // namespace fw
