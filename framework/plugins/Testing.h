#pragma once

#include <string>

// What the HTML engine offers tests alone: what its player is doing
// (HTMLEngine::Audio).
namespace fw::testing {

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

}  // namespace fw::testing
