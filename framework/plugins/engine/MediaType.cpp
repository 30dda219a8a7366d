/*
 * Decides whether a declared MIME type can be played by asking GStreamer's registry. The type is
 * reduced to its essence and mapped through the known-names table to caps. CanPlayType then looks
 * for any decoder, demuxer or parser that accepts those caps on a sink pad.
 */
#include "MediaType.h"

#include <gst/gst.h>

#include <algorithm>
#include <cctype>

#include "GStreamer.h"

namespace fw::engine {

namespace {

struct KnownType {
  std::string_view type;
  std::string_view caps;
};

constexpr KnownType kKnownTypes[] = {
    {"audio/mpeg", "audio/mpeg, mpegversion=(int)1"},
    {"audio/mpg", "audio/mpeg, mpegversion=(int)1"},
    {"audio/mp3", "audio/mpeg, mpegversion=(int)1"},
};

std::string Essence(std::string_view type) {
  // For example, " Audio/MP3 ; codecs=x" becomes "audio/mp3": everything from ';' goes, then the
  // surrounding blanks, then the case.
  type = type.substr(0, type.find(';'));
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!type.empty() && blank(type.front())) type.remove_prefix(1);
  while (!type.empty() && blank(type.back())) type.remove_suffix(1);
  std::string essence(type);
  std::transform(essence.begin(), essence.end(), essence.begin(), [](unsigned char c) { return std::tolower(c); });
  return essence;
}

}  // namespace

std::string CapsOfType(std::string_view type) {
  const std::string essence = Essence(type);
  for (const KnownType& known : kKnownTypes) {
    if (essence == known.type) return std::string(known.caps);
  }
  return essence;
}

bool CanPlayType(std::string_view type) {
  const std::string caps = CapsOfType(type);
  // An empty essence, from a missing or blank type, is tried rather than refused.
  if (caps.empty()) return true;
  if (!StartGStreamer()) return false;
  GstCaps* wanted = gst_caps_from_string(caps.c_str());
  if (!wanted) return false;
  GList* all = gst_element_factory_list_get_elements(
      GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_DEMUXER | GST_ELEMENT_FACTORY_TYPE_PARSER,
      GST_RANK_MARGINAL);
  // Any factory of marginal rank or better will do; both lists and the caps are freed before
  // returning.
  GList* takers = gst_element_factory_list_filter(all, wanted, GST_PAD_SINK, FALSE);
  const bool playable = takers != nullptr;
  gst_plugin_feature_list_free(takers);
  gst_plugin_feature_list_free(all);
  gst_caps_unref(wanted);
  return playable;
}

}  // namespace fw::engine
