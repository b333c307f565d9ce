#include "support/toolkit.h"
#include "support/x_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

// The canvas tests host real windows in this process, on an X server of
// their own with Mesa's OpenGL, started once for all of them.
class CanvasDisplay : public testing::Environment
{
public:
    void SetUp() override
    {
        m_server = std::make_unique<XServer>();
        setenv("DISPLAY", m_server->Display().c_str(), 1);
        m_toolkit = std::make_unique<Toolkit>();
        ASSERT_TRUE(m_toolkit->IsStarted()) << "the toolkit did not start on " << m_server->Display();
    }

    void TearDown() override
    {
        m_toolkit.reset();
        m_server.reset();
    }

private:
    std::unique_ptr<XServer> m_server;
    std::unique_ptr<Toolkit> m_toolkit;
};

testing::Environment* const canvasDisplay = testing::AddGlobalTestEnvironment(new CanvasDisplay);

} // namespace
