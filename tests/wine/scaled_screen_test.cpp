#include "velmora_under_wine.h"
#include "wine_gl_window.h"

#include "support/picture_wait.h"
#include "support/poll.h"
#include "support/promises.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>

namespace
{

// A screen scaled as Windows' display settings scale it: 100, 150 or 200 %.
// Wine takes the scale from the DPI in its registry (LogPixels). Each scale
// has a Wine prefix of its own, where the DPI is set before any program
// starts. 96 DPI is 100 %.
struct Scale
{
    int dpi;

    // The window's outer size, in the screen's pixels.
    int OuterSize() const { return promised::WindowSideScaledTo(dpi * 100 / 96); }
};

void PrintTo(const Scale& scale, std::ostream* out)
{
    *out << scale.dpi << " DPI";
}

// What Windows reckons of a window: its outer rectangle, caption and borders
// included, the size of its client area, and its DPI.
struct WindowMetrics
{
    int x, y, width, height;
    int clientWidth, clientHeight;
    int dpi;
};

class ScaledScreen : public VelmoraUnderWineTest, public testing::WithParamInterface<Scale>
{
protected:
    ScaledScreen()
        : VelmoraUnderWineTest(std::string(VELMORA_SCALED_WINE_PREFIX) + "-" + std::to_string(GetParam().dpi))
    {
    }

    void SetUp() override
    {
        StartDesktop();
        canvas = std::make_unique<WineGLWindow>(desktop->Display());
    }

    // Asked by window_metrics.exe, inside Wine; nothing while there is no
    // window of the title.
    std::optional<WindowMetrics> MetricsOf(const std::string& title)
    {
        TemporaryDirectory directory;
        ChildProcess::Options options;
        options.standardOutput = (directory.Path() / "metrics").string();
        const std::unique_ptr<ChildProcess> asking = StartUnderWine(VELMORA_WINDOW_METRICS_EXE, {title}, options);
        if (asking->WaitForExit(WINE_START_TIMEOUT) != 0)
            return std::nullopt;
        std::ifstream file(options.standardOutput);
        WindowMetrics m{};
        if (!(file >> m.x >> m.y >> m.width >> m.height >> m.clientWidth >> m.clientHeight >> m.dpi))
            return std::nullopt;
        return m;
    }

    std::unique_ptr<WineGLWindow> canvas;
};

TEST_P(ScaledScreen, TheWindowIs300By300DeviceIndependentPixelsCentredAndShowsTheRoundBall)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());

    const int size = GetParam().OuterSize();
    std::optional<WindowMetrics> metrics;
    EXPECT_TRUE(PollUntil([&] {
        metrics = MetricsOf(promised::TITLE);
        return metrics && metrics->width == size && metrics->height == size;
    })) << "the window is " << (metrics ? metrics->width : 0) << "x" << (metrics ? metrics->height : 0);
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->dpi, GetParam().dpi) << "Wine did not take the screen's scale";
    EXPECT_LE(std::abs(metrics->x - (XServer::WIDTH - size) / 2), 1) << "not centred across";
    EXPECT_LE(std::abs(metrics->y - (XServer::HEIGHT - size) / 2), 1) << "not centred down";

    // The canvas fills the client area, at the screen's own pixels, and the
    // picture is the round ball as the projection puts it in the largest
    // square the canvas holds.
    ASSERT_TRUE(PollUntil([&] { return canvas->Find(metrics->clientWidth, metrics->clientHeight); }))
        << "Wine drew no OpenGL window of the client area's size " << metrics->clientWidth << "x"
        << metrics->clientHeight;
    Image picture;
    EXPECT_TRUE(WaitForPictureOfMode(promised::DrawModeAfterPresses(0), [this] { return canvas->Capture(); }, picture));
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScaledScreen, testing::Values(Scale{96}, Scale{144}, Scale{192}),
                         [](const testing::TestParamInfo<Scale>& info) { return std::to_string(info.param.dpi); });

} // namespace
