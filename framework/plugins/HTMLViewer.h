#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "../ui/RectControl.h"

namespace fw {

class FolderItem;
class HTMLEngine;

// The viewer plug-in's base: what the plug-in itself keeps of the control.
class _HTMLViewerPlugin : public Described<_HTMLViewerPlugin, RectControl> {
 public:
  using Described::Described;

  std::int64_t Renderer() const { return renderer_; }
  void SetRenderer(std::int64_t renderer) { renderer_ = renderer; }

 private:
  std::int64_t renderer_ = 0;

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kPluginProperties[] = {Property<&_HTMLViewerPlugin::SetRenderer>("Renderer")};
  static constexpr EventInfo kEvents[] = {
      {"CancelLoad"},      {"DocumentBegin"},     {"DocumentComplete"}, {"DocumentProgressChanged"},
      {"Error"},           {"JavaScriptRequest"}, {"NewWindow"},        {"SecurityChanged"},
      {"StatusChanged"},   {"TitleChanged"},      {"GotFocus"},         {"LostFocus"},
      {"MouseDown"},       {"MouseDrag"},         {"MouseUp"},          {"DoubleClick"},
      {"DownloadStarted"}, {"DownloadComplete"},  {"PrintRequested"},
  };
  static constexpr ClassInfo kClass{
      .name = "_HTMLViewerPlugin", .base = &RectControl::kClass, .properties = kPluginProperties, .events = kEvents};
};

// Shows an HTML document given as text and plays its audio. The HTML engine
// is loaded and started with the first page, so that a viewer that never
// loads one costs nothing; where it cannot be loaded the viewer stays empty.
class HTMLViewer : public Described<HTMLViewer, _HTMLViewerPlugin> {
 public:
  HTMLViewer();
  ~HTMLViewer() override;

  // Shows `source` with `base` as its location; the viewer keeps `base` until the next page.
  void LoadPage(std::string_view source, const Ref<FolderItem>& base);
  // A hidden viewer drops its page, and all that the page runs; shown again,
  // it loads the page afresh unless it is given a new one first.
  void SetVisible(bool visible) override;

  // The viewer's own handlers of the edit items: none handles its command here.
  virtual bool _EditClear_Action() { return false; }
  virtual bool _EditCopy_Action() { return false; }
  virtual bool _EditCut_Action() { return false; }
  virtual bool _EditPaste_Action() { return false; }
  virtual bool _EditSelectAll_Action() { return false; }

  void RaiseOpen() override;

  // The engine, or nullptr before the first page and where it cannot be loaded.
  HTMLEngine* HtmlEngine() const { return engine_.get(); }
  // The page last given to LoadPage, and its base.
  const std::string& PageSource() const { return source_; }
  const Ref<FolderItem>& PageBase() const { return base_; }

 private:
  void StartEngine();
  void ShowSource(const Ref<FolderItem>& base);

  std::unique_ptr<HTMLEngine> engine_{};  // its view is a child of the control's widget
  std::string source_{};
  Ref<FolderItem> base_{};
  bool pageCleared_ = false;  // hidden since the page was shown

 public:
  // The class as the runtime knows it.
  static constexpr MethodInfo kViewerMethods[] = {
      {"LoadPage", "( String, FolderItem )"},
      {"_EditClear_Action", "(  ) as Boolean", "Hidden"},
      {"_EditCopy_Action", "(  ) as Boolean", "Hidden"},
      {"_EditCut_Action", "(  ) as Boolean", "Hidden"},
      {"_EditPaste_Action", "(  ) as Boolean", "Hidden"},
      {"_EditSelectAll_Action", "(  ) as Boolean", "Hidden"},
  };
  static constexpr EventInfo kEvents[] = {{"Open"}, {"Close"}};
  static constexpr ClassInfo kClass{.name = "HTMLViewer",
                                    .base = &_HTMLViewerPlugin::kClass,
                                    .events = kEvents,
                                    .methods = kViewerMethods,
                                    .create = &Create<HTMLViewer>};
  static constexpr Event<HTMLViewer> OpenEvent = OwnEvent<HTMLViewer>(kClass, "Open");
};

// Handlers are attached by this position: it must not move.
static_assert(EventPositionOf(HTMLViewer::kClass, "HTMLViewer.Open") == 34);

}  // namespace fw
