#include <QCheckBox>
#include <QTest>
#include <QWidget>

#include "WindowFixture.h"
#include "ui/CheckBox.h"

namespace {

using namespace fw;
namespace s = fw::settings;
using tembrel::test::WindowFixture;

// A box with a caption, in the window's coordinates.
std::string BoxBlock() {
  return s::Block({s::Integer("Left", 27), s::Integer("Top", 94), s::Integer("Width", 320), s::Integer("Height", 20),
                   s::String("Caption", "Start Playing")});
}

// The state its widget shows, and the one it must show for each CheckBox state, by number.
Qt::CheckState Shown(const CheckBox& box) { return static_cast<const QCheckBox*>(box.QtWidget())->checkState(); }
constexpr Qt::CheckState kShownFor[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

using CheckBoxTest = WindowFixture;

TEST_F(CheckBoxTest, StateAndValueAgree) {
  auto box = Add<CheckBox>("box", BoxBlock());
  for (std::int64_t state : {CheckBox::Checked, CheckBox::Indeterminate, CheckBox::Unchecked}) {
    box->SetState(state);
    EXPECT_EQ(Shown(*box), kShownFor[state]);
    EXPECT_EQ(box->Value(), state == CheckBox::Checked) << "state " << state;
  }
  box->SetState(CheckBox::Indeterminate);
  box->SetValue(true);
  EXPECT_EQ(Shown(*box), Qt::Checked);
  box->SetValue(false);
  EXPECT_EQ(Shown(*box), Qt::Unchecked);
}

TEST_F(CheckBoxTest, ClicksSetTheValue) {
  const struct {
    std::int64_t start;
    int clicks;
    std::int64_t state;
  } cases[] = {
      {CheckBox::Unchecked, 1, CheckBox::Checked},
      {CheckBox::Checked, 1, CheckBox::Unchecked},
      {CheckBox::Unchecked, 2, CheckBox::Unchecked},
      // The third state is for code to set; a click never leads back to it.
      {CheckBox::Indeterminate, 1, CheckBox::Checked},
      {CheckBox::Indeterminate, 2, CheckBox::Unchecked},
      {CheckBox::Indeterminate, 3, CheckBox::Checked},
  };
  auto box = Add<CheckBox>("box", BoxBlock());
  Show();
  for (const auto& c : cases) {
    box->SetState(c.start);
    for (int i = 0; i < c.clicks; ++i) QTest::mouseClick(box->QtWidget(), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(Shown(*box), kShownFor[c.state]) << "from " << c.start << " after " << c.clicks << " clicks";
    EXPECT_EQ(box->Value(), c.state == CheckBox::Checked);
  }
}

}  // namespace
