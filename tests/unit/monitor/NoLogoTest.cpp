/*
 * Run where no logo is supplied; the main window must still build all ten controls and apply
 * pic_Logo's settings, leaving only its backdrop unset.
 */
#include <gtest/gtest.h>

#include "MonitorFixture.h"
#include "plugins/HTMLViewer.h"
#include "ui/Canvas.h"
#include "ui/Label.h"

namespace {

// This binary lives where no logo is supplied.
using NoLogo = tembrel::test::MonitorTest;

TEST_F(NoLogo, TheCanvasGetsNoBackdropAndTheRestIsCreated) {
  EXPECT_FALSE(window->pic_Logo()->Backdrop());
  EXPECT_EQ(window->pic_Logo()->Width(), 237) << "its settings were applied";
  EXPECT_EQ(window->ControlCount(), 10u);
  EXPECT_EQ(window->lbl_Heading()->Text(), "Tembrel");
  EXPECT_TRUE(window->htm_AudioPlayer()->HasEventHandler(34));
}

}  // namespace
