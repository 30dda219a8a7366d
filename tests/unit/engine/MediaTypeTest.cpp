/*
 * Checks how media type strings map to GStreamer caps and which of them the installed plugins can
 * play.
 */
#include <gtest/gtest.h>

#include "plugins/engine/MediaType.h"

namespace {

using fw::engine::CanPlayType;
using fw::engine::CapsOfType;

TEST(MediaType, MP3ByAnyOfItsNamesIsMPEG1Audio) {
  for (const char* type : {"audio/mpg", "audio/mpeg", "audio/mp3", " AUDIO/MPEG ; codecs=mp3"}) {
    // Case, surrounding spaces and parameters are ignored; a type with nothing before its ';'
    // gives empty caps.
    EXPECT_EQ(CapsOfType(type), "audio/mpeg, mpegversion=(int)1") << type;
  }
  EXPECT_EQ(CapsOfType("audio/OGG"), "audio/ogg");
  EXPECT_EQ(CapsOfType("  ;x=y"), "");
}

TEST(MediaType, WhatGStreamerCanPlayAsInstalled) {
  // An empty type counts as playable, alongside the MPEG and Ogg audio types.
  for (const char* type : {"audio/mpg", "audio/mpeg", "audio/ogg", ""}) EXPECT_TRUE(CanPlayType(type)) << type;
  for (const char* type : {"text/html", "audio/x-no-such-type", "application/octet-stream"}) {
    EXPECT_FALSE(CanPlayType(type)) << type;
  }
}

}  // namespace
