/*
 * Declares the push-button control and its runtime description. That description maps property
 * names to setters, accepts ButtonStyle without acting on it, and adds a single Action event that
 * a click raises.
 */
#pragma once

#include <cstdint>
#include <string>

#include "TextControl.h"

class QPushButton;

namespace fw {

// A push button; a click raises Action with the button.
class PushButton : public Described<PushButton, TextControl> {
 public:
  PushButton();

  void SetCaption(std::string caption);
  void SetDefault(bool isDefault);
  // Cancel is only stored in cancel_. Nothing shown here passes it to the widget.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel) { cancel_ = isCancel; }

 private:
  QPushButton& Widget() const;
  void Clicked();

  bool cancel_ = false;

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Ignored("ButtonStyle", PropertyType::Integer),  Property<&PushButton::SetDefault>("Default"),
      Property<&PushButton::SetCancel>("Cancel"),     Property<&PushButton::SetBold>("Bold"),
      Property<&PushButton::SetItalic>("Italic"),     Property<&PushButton::SetUnderline>("Underline"),
      Property<&PushButton::SetCaption>("Caption"),   Property<&PushButton::SetTextFont>("TextFont"),
      Property<&PushButton::SetTextSize>("TextSize"), Property<&PushButton::SetTextUnit>("TextUnit"),
  };
  // Action is the only event this class adds on top of RectControl's events.
  static constexpr EventInfo kEvents[] = {{"Action"}};
  static constexpr ClassInfo kClass{.name = "PushButton",
                                    .base = &RectControl::kClass,
                                    .properties = kProperties,
                                    .events = kEvents,
                                    .create = &Create<PushButton>};
  // This is the handle that Clicked passes to RaiseEvent. It is looked up by name in this class's
  // own event list.
  static constexpr Event<PushButton> ActionEvent = OwnEvent<PushButton>(kClass, "Action");
};

// Handlers are attached by this position: it must not move.
static_assert(EventPositionOf(PushButton::kClass, "PushButton.Action") == 15);

}  // namespace fw
