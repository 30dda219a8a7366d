#pragma once

#include <string>
#include <string_view>

namespace fw::engine {

// Whether GStreamer, as installed, has what it takes to play a stream
// declared as `type` (a MIME type, parameters allowed). A source that
// declares no type is tried.
bool CanPlayType(std::string_view type);

// The media type that GStreamer knows `type` by: "audio/mpg" and "audio/mp3"
// are MP3 under other names, "audio/mpeg" is MP3 (MPEG-1 audio). Parameters
// and case go; "" when the text holds no type.
std::string CapsOfType(std::string_view type);

}  // namespace fw::engine
