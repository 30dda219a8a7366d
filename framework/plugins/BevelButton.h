#pragma once

#include <memory>
#include <string>

#include "../runtime/ClassInfo.h"
#include "../runtime/Color.h"
#include "../ui/TextControl.h"

class QMenu;
class QToolButton;

namespace fw {

// A button that pops up a menu of rows when HasMenu is 1. Choosing a row sets
// MenuValue to its index and raises Action. Its text style is a text
// control's (the class's base in the runtime is RectControl all the same).
class BevelButton : public Described<BevelButton, TextControl> {
 public:
  BevelButton();
  ~BevelButton() override;

  void AddRow(std::string text);
  std::int64_t MenuValue() const { return menuValue_; }
  void SetMenuValue(std::int64_t value);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  void SetHasMenu(std::int64_t v);
  void SetHasBackColor(bool v);
  void SetBackColor(Color c);
  void SetTextColor(Color c);
  void SetAcceptFocus(bool v);

 private:
  void RowChosen(int index);
  void UpdateColors();

  QToolButton* button_;
  std::unique_ptr<QMenu> menu_;
  std::int64_t menuValue_ = 0;
  std::string caption_{};
  bool hasBackColor_ = false;
  Color backColor_{}, textColor_{};

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Property<&BevelButton::SetCaption>("Caption"),
      Ignored("CaptionAlign", PropertyType::Integer),
      Ignored("CaptionPlacement", PropertyType::Integer),
      Ignored("CaptionDelta", PropertyType::Integer),
      Ignored("IconAlign", PropertyType::Integer),
      Ignored("IconDX", PropertyType::Integer),
      Ignored("IconDY", PropertyType::Integer),
      Ignored("Bevel", PropertyType::Integer),
      Property<&BevelButton::SetHasMenu>("HasMenu"),
      Property<&BevelButton::SetMenuValue>("MenuValue"),
      Ignored("ButtonType", PropertyType::Integer),
      Property<&BevelButton::SetHasBackColor>("HasBackColor"),
      Property<&BevelButton::SetBackColor>("BackColor"),
      Property<&BevelButton::SetTextColor>("TextColor"),
      Ignored("Value", PropertyType::Boolean),
      Property<&BevelButton::SetAcceptFocus>("AcceptFocus"),
      Property<&BevelButton::SetTextFont>("TextFont"),
      Property<&BevelButton::SetTextSize>("TextSize"),
      Property<&BevelButton::SetTextUnit>("TextUnit"),
      Property<&BevelButton::SetBold>("Bold"),
      Property<&BevelButton::SetItalic>("Italic"),
      Property<&BevelButton::SetUnderline>("Underline"),
  };
  static constexpr MethodInfo kMethods[] = {
      {"AddRow", "( String )"},
      {"AddSeparator", "(  )"},
      {"DeleteAllRows", "(  )"},
      {"List", "( Integer ) as String"},
  };
  static constexpr EventInfo kEvents[] = {{"GotFocus"}, {"LostFocus"}, {"Action"}, {"MouseDown"}, {"MouseUp"}};
  static constexpr ClassInfo kClass{.name = "BevelButton",
                                    .base = &RectControl::kClass,
                                    .properties = kProperties,
                                    .events = kEvents,
                                    .methods = kMethods,
                                    .create = &Create<BevelButton>};
  static constexpr Event<BevelButton> ActionEvent = OwnEvent<BevelButton>(kClass, "Action");
};

// Handlers are attached by this position: it must not move.
static_assert(EventPositionOf(BevelButton::kClass, "BevelButton.Action") == 17);

}  // namespace fw
