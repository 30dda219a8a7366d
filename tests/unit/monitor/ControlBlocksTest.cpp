/*
 * Checks the monitor window's control blocks. Each test adds one control from its settings block
 * through WindowFixture and reads back the properties the block sets. The drawing tests grab the
 * window and measure the caption's ink with the TextPixels helpers. Text must be shown whole, with
 * its ink matching the unclipped size within a pixel, and placed by its alignment and centred
 * vertically. It must paint no background of its own. The start-playing caption must reach a
 * contrast of 4.5 against the window's colour whatever text colour the desktop palette gives.
 * kBox, the check box's rectangle, is shared by CaptionArea and the centring checks.
 */
#include <QCheckBox>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "SettingsBlocks.h"
#include "TextPixels.h"
#include "WindowFixture.h"
#include "ui/Canvas.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/PushButton.h"
#include "ui/Rectangle.h"
#include "ui/TextControl.h"

namespace {

using namespace fw;
namespace s = fw::settings;
using tembrel::test::ButtonCaption;
using tembrel::test::Contrast;
using tembrel::test::InkBounds;
using tembrel::test::UnclippedInkSize;
using tembrel::test::WindowFixture;

// Compared with the check box's caption and measured for its unclipped size.
const std::string kCaption = "Start Playing as soon as stream comes on-air";
// The check box's rectangle as its block places it; StartPlayingCaptionIsShownWhole expects its
// 320 by 20 size to stay at every text size.
const QRect kBox(27, 94, 320, 20);

// The monitor's start-playing box, with the caption's size as given (a later entry wins).
std::string StartPlayingBlock(float textSize = 0.0f) {
  // With the default 0.0f the box keeps a TextSize of 0, as StartPlayingSetsEveryProperty expects.
  return blocks::chk_StartPlaying() + s::Block({s::Single("TextSize", textSize)});
}

// The caption's part of the box and a margin around it, where only the caption and the window's background show.
QRect CaptionArea() { return QRect(kBox.left() + 16, kBox.top() - 15, 600 - kBox.left() - 16, kBox.height() + 30); }

// The desktop's font, which every text of the window asks for, in its own size and weight.
void ExpectDesktopFont(const TextControl& control) {
  EXPECT_EQ(control.TextFont(), "System");
  EXPECT_EQ(control.TextUnit(), FontUnits::Default);
  EXPECT_FALSE(control.Italic());
  EXPECT_FALSE(control.Underline());
}

// The window's controls as their blocks make them: what each sets, and how it looks.
using MonitorBlocks = WindowFixture;

TEST_F(MonitorBlocks, LightSetsItsProperties) {
  auto light = Add<Rectangle>("rct_OnAirLight", blocks::rct_OnAirLight());
  EXPECT_EQ(light->FillColor(), Color{0x360E0F});
  EXPECT_EQ(light->TopLeftColor(), Color{0x000000});
  EXPECT_EQ(light->BottomRightColor(), Color{0x000000});
  EXPECT_EQ(light->BorderWidth(), 1);
  EXPECT_EQ(light->Name(), "rct_OnAirLight");
  EXPECT_EQ(light->Left(), 441);
  EXPECT_EQ(light->Width(), 139);
}

// The light is added first because the caption's InitialParent names it.
TEST_F(MonitorBlocks, LabelsSetEveryProperty) {
  Add<Rectangle>("rct_OnAirLight", blocks::rct_OnAirLight());
  auto caption = Add<Label>("lbl_OnlineState", blocks::lbl_OnlineState());
  auto heading = Add<Label>("lbl_Heading", blocks::lbl_Heading());

  EXPECT_EQ(caption->Text(), "ON AIR");
  EXPECT_EQ(caption->TextAlign(), Label::AlignCenter);
  EXPECT_EQ(caption->TextColor(), Color{0x000000});
  EXPECT_TRUE(caption->Bold());
  EXPECT_EQ(caption->TextSize(), 0.0f);
  EXPECT_EQ(caption->InitialParent(), "rct_OnAirLight");

  EXPECT_EQ(heading->Text(), "Tembrel");
  EXPECT_EQ(heading->TextAlign(), Label::AlignLeft);
  EXPECT_EQ(heading->TextColor(), Color{0xE2E2E2});
  EXPECT_FALSE(heading->Bold());
  EXPECT_EQ(heading->TextSize(), 18.0f);

  for (const auto& label : {caption, heading}) {
    SCOPED_TRACE(label->Name());
    EXPECT_FALSE(label->MultiLine());
    EXPECT_FALSE(label->Selectable());
    ExpectDesktopFont(*label);
    EXPECT_EQ(label->DataSource(), "");
    EXPECT_EQ(label->DataField(), "");
  }
}

TEST_F(MonitorBlocks, StartPlayingSetsEveryProperty) {
  auto box = Add<CheckBox>("chk_StartPlaying", StartPlayingBlock());
  EXPECT_EQ(ButtonCaption(*box), kCaption);
  // Reads the Qt widget's own state as well as Value, so both must agree that the box starts
  // unchecked.
  EXPECT_EQ(static_cast<QCheckBox*>(box->QtWidget())->checkState(), Qt::Unchecked);
  EXPECT_FALSE(box->Value());
  ExpectDesktopFont(*box);
  EXPECT_EQ(box->TextSize(), 0.0f);
  EXPECT_FALSE(box->Bold());
  EXPECT_EQ(box->DataSource(), "");
  EXPECT_EQ(box->DataField(), "");
}

TEST_F(MonitorBlocks, LogoSetsEveryProperty) {
  auto canvas = Add<Canvas>("pic_Logo", blocks::pic_Logo());
  EXPECT_FALSE(canvas->AcceptFocus());
  EXPECT_TRUE(canvas->EraseBackground());
  EXPECT_TRUE(canvas->Transparent());
  EXPECT_EQ(canvas->Backdrop(), nullptr);
}

TEST_F(MonitorBlocks, ExitSetsEveryProperty) {
  auto button = Add<PushButton>("btn_Exit", blocks::btn_Exit());
  EXPECT_EQ(ButtonCaption(*button), "Exit");
  EXPECT_FALSE(static_cast<QPushButton*>(button->QtWidget())->isDefault());
  EXPECT_FALSE(button->Cancel());
  ExpectDesktopFont(*button);
  EXPECT_EQ(button->TextSize(), 0.0f);
  EXPECT_FALSE(button->Bold());
}

// Where a label's text must appear in its rectangle.
enum class Place { Left, Center, Right };

// box is the label's expected rectangle; text and background are the colours InkBounds separates
// inside around.
struct ShownCase {
  const char* what;
  std::string block;
  QRect box;
  QRect around;  // where nothing but the label and its background show
  QColor text;
  QColor background;
  Place place;
};

TEST_F(MonitorBlocks, LabelTextIsShownWholeInItsColorOverWhatLiesBehind) {
  const QColor light(0x36, 0x0E, 0x0F), grey(0xE2, 0xE2, 0xE2);
  Add<Rectangle>("rct_OnAirLight", blocks::rct_OnAirLight());
  // clang-format off
  const ShownCase cases[] = {
      {"the heading, 18 points in a box 20 high", blocks::lbl_Heading(), {27, 55, 268, 20}, {0, 30, 400, 70}, grey, kWindowBlue, Place::Left},
      {"the bold caption inside the light", blocks::lbl_OnlineState(), {461, 35, 99, 20}, {442, 21, 137, 48}, Qt::black, light, Place::Center},
      {"right-aligned text wider than its box",
       s::Block({s::Integer("Left", 300), s::Integer("Top", 150), s::Integer("Width", 40), s::Integer("Height", 20),
                 s::String("Text", "Right-aligned"), s::Integer("TextAlign", 2), s::Color("TextColor", 0xFFFFFF)}),
       {300, 150, 40, 20}, {150, 120, 250, 80}, Qt::white, kWindowBlue, Place::Right},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto label = Add<Label>(c.what, c.block);
    QImage image = Grab();
    // Hiding the label after the grab keeps it out of the images taken for later cases.
    label->SetVisible(false);

    QRect ink = InkBounds(image, c.around, c.text, c.background);
    ASSERT_FALSE(ink.isEmpty());
    QSize whole = UnclippedInkSize(label->QtWidget()->font(), QString::fromStdString(label->Text()));
    // For the right-aligned case the ink is wider than its 40-pixel box, and this check still
    // requires the whole text, so it must run past the box on the left.
    EXPECT_NEAR(ink.width(), whole.width(), 1);
    EXPECT_NEAR(ink.height(), whole.height(), 1);
    EXPECT_NEAR(ink.center().y(), c.box.center().y(), 2) << "centred vertically";
    switch (c.place) {
      case Place::Left: EXPECT_NEAR(ink.left(), c.box.left(), 3); break;
      case Place::Center: EXPECT_NEAR(ink.center().x(), c.box.center().x(), 2); break;
      case Place::Right: EXPECT_NEAR(ink.right(), c.box.right(), 3); break;
    }
    // No background of its own: around the text (and its smoothed edge), what lies behind shows.
    const QRect inked = ink.adjusted(-1, -1, 1, 1);
    // Counts pixels inside the label's box that lie outside the ink grown by one pixel and differ
    // from the background; any such pixel means the label filled its own rectangle.
    int filled = 0;
    for (int y = c.box.top(); y <= c.box.bottom(); ++y) {
      for (int x = c.box.left(); x <= c.box.right(); ++x)
        filled += !inked.contains(x, y) && image.pixelColor(x, y) != c.background;
    }
    EXPECT_EQ(filled, 0);
    // The rectangle must stay as set even where the text is wider than it.
    EXPECT_EQ(QRect(label->Left(), label->Top(), label->Width(), label->Height()), c.box) << "rectangle kept";
  }
}

TEST_F(MonitorBlocks, StartPlayingCaptionIsReadableOnTheWindowBackground) {
  // The third case pairs the desktop's black with a dark window, so the caption must not simply
  // take the palette's text colour.
  const struct {
    const char* what;
    QColor background;
    QColor desktopText;
  } cases[] = {
      {"the desktop's black on the monitor's blue", kWindowBlue, Qt::black},
      {"a dark theme's light text on the monitor's blue", kWindowBlue, QColor(0xEF, 0xF0, 0xF1)},
      {"black text on a dark window", QColor(0x20, 0x20, 0x20), Qt::black},
  };
  Add<CheckBox>("chk_StartPlaying", StartPlayingBlock());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Masks off the alpha byte to give a 24-bit colour.
    window->SetBackColor(Color{c.background.rgb() & 0xFFFFFF});
    QPalette palette = window->ContentArea()->palette();
    palette.setColor(QPalette::WindowText, c.desktopText);
    window->ContentArea()->setPalette(palette);

    QImage image = Grab();
    // Starts at 1, the ratio of a colour to itself; one pixel anywhere in the caption area
    // reaching 4.5 passes.
    double best = 1;
    QRect area = CaptionArea();
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x)
        best = std::max(best, Contrast(image.pixelColor(x, y), c.background));
    }
    EXPECT_GE(best, 4.5);
  }
}

TEST_F(MonitorBlocks, StartPlayingCaptionIsShownWhole) {
  // Size 0 keeps the default. Each size adds a new box and hides it after the grab, so each grab
  // shows one caption only.
  for (float size : {0.0f, 14.0f}) {
    SCOPED_TRACE(size);
    auto box = Add<CheckBox>("box", StartPlayingBlock(size));
    QRect ink = InkBounds(Grab(), CaptionArea(), Qt::black, kWindowBlue);
    box->SetVisible(false);
    QSize whole = UnclippedInkSize(box->QtWidget()->font(), QString::fromStdString(kCaption));
    EXPECT_NEAR(ink.width(), whole.width(), 1);
    EXPECT_NEAR(ink.height(), whole.height(), 1);
    EXPECT_NEAR(ink.center().y(), kBox.center().y(), 2);
    EXPECT_EQ(box->Width(), 320);
    EXPECT_EQ(box->Height(), 20);
  }
}

}  // namespace
