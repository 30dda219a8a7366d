#pragma once

#include <string>

class QString;
class QUrl;
class QWidget;

namespace fw {

// What the page's audio element is doing, as its player knows it.
struct AudioProbe {
  bool found = false;        // the page has an audio element
  bool autoplay = false;     // it asks to play at once
  bool holdsStream = false;  // it has a media pipeline, and with it the stream's connection
  bool playing = false;      // its pipeline plays
  std::string source;        // the address it last took, "" before the first play
  std::string type;          // that source's declared type
  std::string state;         // the text its controls show: the time played, or why it stopped
};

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
  // The first audio element of the page shown.
  virtual AudioProbe Audio() const = 0;
};

// The module's one entry point, an extern "C" function of this name and
// type: it makes a view as a child of `parent`.
using HTMLEngineFactory = HTMLEngine* (*)(QWidget* parent);
inline constexpr char kHTMLEngineFactoryName[] = "tembrel_CreateHTMLEngine";

}  // namespace fw
