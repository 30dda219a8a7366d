/*
 * Declares the static-text control, built on TextControl and backed by a QLabel. Each getter reads
 * its own field. The kProperties table pairs each runtime property name with the setter the
 * runtime calls to load a Label from its description, including the font setters inherited from
 * TextControl. ContentOverhang overrides the RectControl hook that Place() reads, so the widget
 * can be made larger than the control's rectangle.
 */
#pragma once

#include <cstdint>
#include <string>

#include "../runtime/Color.h"
#include "TextControl.h"

class QLabel;

namespace fw {

// Static text. It never fills its background, so whatever lies behind it
// shows through; text taller or wider than the rectangle reaches past it
// (centred vertically) rather than being cut off.
class Label : public Described<Label, TextControl> {
 public:
  // The value is kept as a plain 64-bit integer in textAlign_, not as this enum, so SetTextAlign
  // accepts any integer the runtime passes.
  enum Alignment : std::int64_t { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

  Label();

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  std::int64_t TextAlign() const { return textAlign_; }
  void SetTextAlign(std::int64_t align);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine);
  bool Selectable() const { return selectable_; }
  void SetSelectable(bool selectable);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  const std::string& DataSource() const { return dataSource_; }
  // The value is only stored. No widget call follows from setting it here, and the same holds for
  // DataField.
  void SetDataSource(std::string source) { dataSource_ = std::move(source); }
  const std::string& DataField() const { return dataField_; }
  void SetDataField(std::string field) { dataField_ = std::move(field); }

 protected:
  // Place() reads this to grow the widget past Left, Top, Width and Height on each side. The four
  // property values themselves stay as they were set.
  Overhang ContentOverhang() const override;

 private:
  QLabel& Widget() const;
  void ApplyAlignment();

  std::string text_{};
  std::int64_t textAlign_ = AlignLeft;
  bool multiLine_ = false;
  bool selectable_ = false;
  Color textColor_{};
  std::string dataSource_{};
  std::string dataField_{};

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Property<&Label::SetTextAlign>("TextAlign"),
      Property<&Label::SetMultiLine>("MultiLine"),
      Property<&Label::SetSelectable>("Selectable"),
      Property<&Label::SetBold>("Bold"),
      Property<&Label::SetItalic>("Italic"),
      Property<&Label::SetUnderline>("Underline"),
      Property<&Label::SetText>("Text"),
      Property<&Label::SetTextFont>("TextFont"),
      Property<&Label::SetDataSource>("DataSource"),
      Property<&Label::SetDataField>("DataField"),
      Property<&Label::SetTextColor>("TextColor"),
      Property<&Label::SetTextSize>("TextSize"),
      Property<&Label::SetTextUnit>("TextUnit"),
  };
  // Registers the runtime class "Label" with RectControl's descriptor named as its base and
  // Create<Label> as the factory that builds instances by name.
  static constexpr ClassInfo kClass{
      .name = "Label", .base = &RectControl::kClass, .properties = kProperties, .create = &Create<Label>};
};

}  // namespace fw
