#include "velmora_under_wine.h"
#include "wine_gl_window.h"

#include "support/ball_picture.h"
#include "support/picture_wait.h"
#include "support/poll.h"
#include "support/promises.h"

#include <gtest/gtest.h>

namespace
{

// The picture of velmora.exe under Wine and openbox, read from the window
// Wine draws its OpenGL into (see WineGLWindow), and typed at through XTEST
// as a keyboard types.
class PictureUnderWine : public VelmoraUnderWineTest
{
protected:
    void SetUp() override
    {
        StartDesktop();
        canvas = std::make_unique<WineGLWindow>(desktop->Display());
        ASSERT_NO_FATAL_FAILURE(StartProgram());
        // The canvas fills the main window's client area.
        const Rect area = client->Geometry(window);
        ASSERT_TRUE(PollUntil([&] { return canvas->Find(area.width, area.height); }))
            << "Wine drew no OpenGL window of the canvas's size " << area.width << "x" << area.height;
    }

    std::optional<PictureFit> WaitForMode(promised::DrawMode drawMode)
    {
        Image picture;
        return WaitForPictureOfMode(drawMode, [this] { return canvas->Capture(); }, picture);
    }

    std::unique_ptr<WineGLWindow> canvas;
};

// The ball as the projection of the vertex table puts it, at one turn and
// then at another.
TEST_F(PictureUnderWine, IsTheBallTurning)
{
    const std::optional<PictureFit> first = WaitForMode(promised::DrawModeAfterPresses(0));
    ASSERT_TRUE(first);
    std::optional<PictureFit> later;
    EXPECT_TRUE(PollUntil([&] {
        later = IdentifyPicture(canvas->Capture(), BallVertices());
        return later && later->drawMode == first->drawMode && later->turn != first->turn;
    })) << "the ball stays at " << first->turn << " degrees";
}

TEST_F(PictureUnderWine, EachSpaceShowsTheNextModeAndTheFourthTheLineStripAgain)
{
    ASSERT_TRUE(PollUntil([&] { return client->HasKeyboardFocus(window); })) << "the window did not become active";
    for (int presses = 0; presses <= promised::DRAW_MODE_CYCLE_LENGTH; ++presses)
    {
        SCOPED_TRACE(testing::Message() << presses << " presses");
        if (presses > 0)
            client->PressKey("space");
        ASSERT_TRUE(WaitForMode(promised::DrawModeAfterPresses(presses)));
    }
}

} // namespace
