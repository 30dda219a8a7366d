#include "StreamPlayer.h"

#include <gst/gst.h>

#include <QMetaObject>
#include <QObject>
#include <cstdio>

#include "GStreamer.h"

namespace fw::engine {

namespace {

// playbin's flags: audio only, so that a stream that carries pictures opens
// no window of its own; its volume applied in software.
constexpr guint kAudioOnly = 0x2 | 0x10;

bool HasProperty(GstElement* element, const char* name) {
  return g_object_class_find_property(G_OBJECT_GET_CLASS(element), name) != nullptr;
}

// The stream is fetched from its own address only: no redirect elsewhere,
// and no reconnect behind the user's back. Runs on whichever thread makes the
// source.
void SetUpSource(GstElement*, GstElement* source, gpointer) {
  if (HasProperty(source, "automatic-redirect")) g_object_set(source, "automatic-redirect", FALSE, nullptr);
  if (HasProperty(source, "retries")) g_object_set(source, "retries", 0, nullptr);
}

// autoaudiosink opens the first output that works as it becomes ready, and
// falls back to a sink that drops everything when none does.
bool OpensASoundOutput(GstElement* sink) {
  if (gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) return false;
  bool real = false;
  GstIterator* children = gst_bin_iterate_elements(GST_BIN(sink));
  GValue child = G_VALUE_INIT;
  while (gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
    GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&child)));
    real = real || (factory && g_strcmp0(gst_plugin_feature_get_name(factory), "fakesink") != 0);
    g_value_reset(&child);
  }
  g_value_unset(&child);
  gst_iterator_free(children);
  return real;
}

bool IsInside(GstObject* object, GstElement* ancestor) {
  for (; object; object = GST_OBJECT_PARENT(object)) {
    if (object == GST_OBJECT(ancestor)) return true;
  }
  return false;
}

}  // namespace

// A playbin and its sound output. Its bus messages are posted to the
// player's inbox, so that they are handled on the main thread, tagged with
// the pipeline's number: those of a pipeline gone by then are dropped.
struct StreamPlayer::Pipeline {
  StreamPlayer* const player;
  const std::uint64_t number;
  GstElement* const playbin;
  GstElement* const sink;  // owned by playbin

  Pipeline(StreamPlayer* player, std::uint64_t number, GstElement* playbin, GstElement* sink)
      : player(player), number(number), playbin(playbin), sink(sink) {}
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;
  ~Pipeline() {
    // NOTE: in this order. Setting NULL joins the streaming threads, so
    // that none posts a message after the handler is gone.
    gst_element_set_state(playbin, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(playbin);
  }
};

StreamPlayer::StreamPlayer(std::function<void()> changed) : changed_(std::move(changed)) {}

StreamPlayer::~StreamPlayer() = default;

void StreamPlayer::Play(const std::string& uri) {
  pipeline_.reset();
  uri_ = uri;
  GstElement* sink = StartGStreamer() ? gst_element_factory_make("autoaudiosink", nullptr) : nullptr;
  if (sink) gst_object_ref_sink(sink);
  if (!sink || !OpensASoundOutput(sink)) {
    if (sink) {
      gst_element_set_state(sink, GST_STATE_NULL);
      gst_object_unref(sink);
    }
    End(State::NoOutput, "no sound output could be opened");
    return;
  }
  GstElement* playbin = gst_element_factory_make("playbin", nullptr);
  if (!playbin) {
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    End(State::NotAudio, "GStreamer's playbin is not installed");
    return;
  }
  g_object_set(playbin, "uri", uri.c_str(), "flags", kAudioOnly, "audio-sink", sink, "volume", volume_, "mute", muted_,
               nullptr);
  gst_object_unref(sink);  // playbin holds it now
  g_signal_connect(playbin, "source-setup", G_CALLBACK(SetUpSource), nullptr);

  pipeline_ = std::make_unique<Pipeline>(this, ++pipelines_, playbin, sink);
  GstBus* bus = gst_element_get_bus(playbin);
  gst_bus_set_sync_handler(
      bus,
      [](GstBus*, GstMessage* message, gpointer data) {
        switch (GST_MESSAGE_TYPE(message)) {
          case GST_MESSAGE_ERROR:
          case GST_MESSAGE_EOS:
          case GST_MESSAGE_BUFFERING:
          case GST_MESSAGE_STATE_CHANGED: {
            const auto* pipeline = static_cast<const Pipeline*>(data);
            std::shared_ptr<GstMessage> held(gst_message_ref(message), gst_message_unref);
            QMetaObject::invokeMethod(
                &pipeline->player->inbox_,
                [player = pipeline->player, number = pipeline->number, held] { player->Handle(number, held.get()); },
                Qt::QueuedConnection);
            break;
          }
          default: break;
        }
        return GST_BUS_DROP;
      },
      pipeline_.get(), nullptr);
  gst_object_unref(bus);
  Set(State::Loading);
  if (gst_element_set_state(playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    End(State::Unreachable, "the stream could not be started");
  }
}

void StreamPlayer::Stop() {
  pipeline_.reset();
  Set(State::Stopped);
}

std::int64_t StreamPlayer::PositionMs() const {
  gint64 position = 0;
  if (!pipeline_ || !gst_element_query_position(pipeline_->playbin, GST_FORMAT_TIME, &position)) return 0;
  return position / GST_MSECOND;
}

void StreamPlayer::SetVolume(double volume) {
  volume_ = volume;
  if (pipeline_) g_object_set(pipeline_->playbin, "volume", volume_, nullptr);
}

void StreamPlayer::SetMuted(bool muted) {
  muted_ = muted;
  if (pipeline_) g_object_set(pipeline_->playbin, "mute", muted_, nullptr);
}

void StreamPlayer::Handle(std::uint64_t pipeline, void* data) {
  if (!pipeline_ || pipeline_->number != pipeline) return;
  auto* message = static_cast<GstMessage*>(data);
  GstElement* playbin = pipeline_->playbin;
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
      GError* error = nullptr;
      gst_message_parse_error(message, &error, nullptr);
      const State state = IsInside(GST_MESSAGE_SRC(message), pipeline_->sink) ? State::NoOutput
                          : error->domain == GST_RESOURCE_ERROR               ? State::Unreachable
                                                                              : State::NotAudio;
      const std::string why = error->message;
      g_error_free(error);
      End(state, why);
      break;
    }
    case GST_MESSAGE_EOS: End(State::Ended, "the stream ended"); break;
    case GST_MESSAGE_BUFFERING: {
      // A network stream waits while its buffer fills, and plays on once it is full.
      gint percent = 0;
      gst_message_parse_buffering(message, &percent);
      gst_element_set_state(playbin, percent < 100 ? GST_STATE_PAUSED : GST_STATE_PLAYING);
      break;
    }
    case GST_MESSAGE_STATE_CHANGED: {
      if (GST_MESSAGE_SRC(message) != GST_OBJECT(playbin)) break;
      GstState now = GST_STATE_NULL;
      gst_message_parse_state_changed(message, nullptr, &now, nullptr);
      Set(now == GST_STATE_PLAYING ? State::Playing : State::Loading);
      break;
    }
    default: break;
  }
}

void StreamPlayer::End(State state, const std::string& why) {
  pipeline_.reset();
  std::fprintf(stderr, "HTMLViewer: audio %s: %s\n", uri_.c_str(), why.c_str());
  std::fflush(stderr);
  Set(state);
}

void StreamPlayer::Set(State state) {
  if (state == state_) return;
  state_ = state;
  changed_();
}

}  // namespace fw::engine
