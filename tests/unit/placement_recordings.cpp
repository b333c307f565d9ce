#include "placement_recordings.h"

const std::vector<PlacementRecording>& PlacementRecordings()
{
    static const std::vector<PlacementRecording> recordings = {
        // openbox 3.6.1 (Debian 12) publishes the frame before the window is mapped,
        // on request; its minimising animation leaves a frame the tree cannot tell.
        {"OpenboxMovedByTheUserMinimisedRestoredAndMaximised",
         {
            Configured{{1, 20, 2, 1}},
            Shown{{300, 300}, {0, 0, 1024, 768}, true},
            FramePublished{{1, 1, 20, 1}},
            Configured{{1, 20, 2, 1}},
            FramePublished{{1, 1, 20, 1}},
            Configured{{1, 20, 298, 275}},
            Mapped{{1, 1, 20, 1}},
                Resize{{298, 279}},
                Move{{362, 234}},
            Configured{{363, 254, 298, 275}},
            Configured{{363, 254, 298, 279}},
            Configured{{363, 254, 298, 279}},
            // The user drags the window by its title bar.
            Configured{{213, 209, 298, 279}},
            // Minimised,
            // and restored.
            Mapped{{1, -235, 20, -279}},
            Configured{{213, 209, 298, 279}},
            // A pager asks for the window maximised.
            // Ends with the client area 298x279 at 213,209, in a frame 300x300 at 212,189.
         }},
        // KWin 5.27 (Debian 12), X11, with Breeze: the frame only once the window is
        // mapped, after the toolkit has settled for none.
        {"KWinFullScreenAndBack",
         {
            Shown{{300, 300}, {0, 0, 1024, 768}, true},
            Configured{{0, 0, 300, 300}},
            Mapped{{0, -299, 0, -299}},
            FramePublished{{0, 0, 41, 0}},
                Resize{{300, 259}},
                Move{{362, 234}},
            Configured{{362, 275, 300, 300}},
            Configured{{362, 275, 300, 300}},
            Configured{{362, 275, 300, 259}},
            Configured{{362, 275, 300, 259}},
            Configured{{362, 275, 300, 259}},
            // A pager asks for a full screen,
            StateChanged{false, true},
                HoldSize{false},
            FramePublished{{0, 0, 0, 0}},
            Configured{{0, 0, 1024, 768}},
            Configured{{0, 0, 1024, 768}},
            // and for the window back.
            StateChanged{false, false},
                HoldSize{true},
                Resize{{300, 259}},
                Move{{362, 234}},
            FramePublished{{0, 0, 41, 0}},
            Configured{{362, 275, 300, 259}},
            Configured{{362, 275, 300, 259}},
            Configured{{362, 275, 300, 259}},
            // Ends with the client area 300x259 at 362,275, in a frame 300x300 at 362,234.
         }},
        // ctwm 4.0.3 (Debian 12) frames the window without publishing the frame, and
        // places it by its own rule.
        {"Ctwm40MovedByTheUserMinimisedRestoredAndMaximised",
         {
            Shown{{300, 300}, {0, 0, 1024, 768}, false},
            Configured{{362, 234, 300, 300}},
            Configured{{11, 36, 300, 300}},
            Mapped{{6, 6, 31, 6}},
                Resize{{288, 263}},
                Move{{362, 234}},
            Configured{{368, 265, 300, 300}},
            Configured{{368, 265, 288, 263}},
            Configured{{368, 265, 288, 263}},
            // The user drags the window by its title bar.
            Configured{{218, 220, 288, 263}},
            // Minimised,
            // and restored.
            Mapped{{6, 6, 31, 6}},
            // A pager asks for the window maximised.
            StateChanged{true, false},
                LeaveMaximised{},
            Configured{{6, 31, 288, 263}},
            StateChanged{false, false},
                Move{{212, 189}},
            Configured{{218, 220, 288, 263}},
            Configured{{218, 220, 288, 263}},
            // Ends with the client area 288x263 at 218,220, in a frame 300x300 at 212,189.
         }},
        // ctwm 4.0.3 keeps the window's size when it maximises it, and moves it into
        // the screen's corner.
        {"Ctwm40Maximised",
         {
            Shown{{300, 300}, {0, 0, 1024, 768}, false},
            Configured{{362, 234, 300, 300}},
            Configured{{11, 36, 300, 300}},
            Mapped{{6, 6, 31, 6}},
                Resize{{288, 263}},
                Move{{362, 234}},
            Configured{{368, 265, 300, 300}},
            Configured{{368, 265, 288, 263}},
            Configured{{368, 265, 288, 263}},
            // A pager asks for the window maximised.
            StateChanged{true, false},
                LeaveMaximised{},
            Configured{{6, 31, 288, 263}},
            StateChanged{false, false},
                Move{{362, 234}},
            Configured{{368, 265, 288, 263}},
            Configured{{368, 265, 288, 263}},
            // Ends with the client area 288x263 at 368,265, in a frame 300x300 at 362,234.
         }},
        // fvwm3 1.0.6 (Debian 12), whose panel leaves a work area 904 wide.
        {"FvwmPlaced",
         {
            Shown{{300, 300}, {0, 0, 904, 768}, true},
            Configured{{307, 257, 300, 300}},
            Mapped{{5, 5, 23, 5}},
            Configured{{307, 257, 300, 300}},
            FramePublished{{5, 5, 23, 5}},
                Resize{{290, 272}},
            Configured{{307, 257, 300, 300}},
            Mapped{{5, 5, 23, 5}},
            Configured{{307, 257, 290, 272}},
            Configured{{307, 257, 290, 272}},
            // Ends with the client area 290x272 at 307,257, in a frame 300x300 at 302,234.
         }},
        // blackbox 0.70 (Debian 12) frames the window without publishing the frame;
        // its tool bar leaves a work area 743 high.
        {"BlackboxPlaced",
         {
            Shown{{300, 300}, {0, 0, 1024, 743}, false},
            Configured{{363, 244, 300, 300}},
            Configured{{363, 244, 300, 300}},
            Configured{{363, 244, 300, 300}},
            Mapped{{1, 1, 23, 1}},
                Resize{{298, 276}},
            Configured{{363, 244, 300, 300}},
            Configured{{363, 244, 298, 276}},
            // Ends with the client area 298x276 at 363,244, in a frame 300x300 at 362,221.
         }},
        // jwm 2.4 (Debian 12) publishes no frame for a full screen.
        {"JwmFullScreenAndBack",
         {
            Shown{{300, 300}, {0, 0, 1024, 743}, true},
            FramePublished{{4, 4, 27, 4}},
            Configured{{366, 248, 292, 269}},
            Mapped{{4, 4, 27, 4}},
            FramePublished{{4, 4, 27, 4}},
            Configured{{366, 248, 292, 269}},
            // A pager asks for a full screen,
            StateChanged{false, true},
                HoldSize{false},
            Configured{{0, 0, 1024, 768}},
            FramePublished{{0, 0, 0, 0}},
            Configured{{0, 0, 1024, 768}},
            // and for the window back.
            StateChanged{false, false},
                HoldSize{true},
                Resize{{292, 269}},
                Move{{362, 221}},
            Configured{{366, 248, 292, 269}},
            FramePublished{{4, 4, 27, 4}},
            Configured{{366, 248, 292, 269}},
            Configured{{366, 248, 292, 269}},
            // Ends with the client area 292x269 at 366,248, in a frame 300x300 at 362,221.
         }},
        // ctwm 4.1.0 (Debian 13) publishes the frame before it maps the window,
        // though it does not say it will.
        {"Ctwm41Maximised",
         {
            Shown{{300, 300}, {0, 0, 1024, 768}, false},
            Configured{{362, 234, 300, 300}},
            FramePublished{{6, 6, 31, 6}},
            Configured{{11, 36, 300, 300}},
            Mapped{{6, 6, 31, 6}},
                Resize{{288, 263}},
                Move{{362, 234}},
            Configured{{368, 265, 300, 300}},
            Configured{{368, 265, 288, 263}},
            Configured{{368, 265, 288, 263}},
            // A pager asks for the window maximised.
            StateChanged{true, false},
                LeaveMaximised{},
            Configured{{6, 31, 288, 263}},
            StateChanged{false, false},
                Move{{362, 234}},
            Configured{{368, 265, 288, 263}},
            Configured{{368, 265, 288, 263}},
            // Ends with the client area 288x263 at 368,265, in a frame 300x300 at 362,234.
         }},
        // labwc 0.8.3 (Debian 13), the Raspberry Pi's desktop, through its XWayland:
        // it frames the window outside X, keeps the place the program asked for, and
        // maximises a window of a fixed size all the same.
        {"LabwcMaximised",
         {
            Shown{{300, 300}, {0, 0, 1280, 720}, false},
            Configured{{490, 210, 300, 300}},
            Configured{{490, 210, 300, 300}},
            Mapped{{0, 0, 0, 0}},
            Configured{{490, 210, 300, 300}},
            // A pager asks for the window maximised.
            StateChanged{true, false},
                LeaveMaximised{},
            Configured{{0, 26, 1280, 694}},
            StateChanged{false, false},
                Resize{{300, 300}},
                Move{{490, 210}},
            Configured{{490, 210, 300, 300}},
            Configured{{490, 210, 300, 300}},
            // Ends with the client area 300x300 at 490,210, in a frame 300x300 at 490,210.
         }},
        // KWin 6.3 (Debian 13), Plasma 6's Wayland session, through its XWayland.
        {"KWinWaylandFullScreenAndBack",
         {
            Shown{{300, 300}, {0, 0, 1024, 768}, true},
            Configured{{0, 0, 300, 300}},
            Mapped{{0, -299, 0, -299}},
            FramePublished{{1, 1, 36, 1}},
                Resize{{298, 263}},
                Move{{362, 234}},
            FramePublished{{1, 1, 36, 1}},
            Configured{{363, 270, 300, 300}},
            Configured{{363, 270, 300, 300}},
            Configured{{363, 270, 298, 263}},
            Configured{{363, 270, 298, 263}},
            // A pager asks for a full screen,
            StateChanged{false, true},
                HoldSize{false},
            FramePublished{{0, 0, 0, 0}},
            Configured{{0, 0, 1024, 768}},
            // and for the window back.
            StateChanged{false, false},
                HoldSize{true},
                Resize{{298, 263}},
                Move{{362, 234}},
            FramePublished{{1, 1, 36, 1}},
            FramePublished{{1, 1, 36, 1}},
            Configured{{363, 270, 298, 263}},
            Configured{{363, 270, 298, 263}},
            // Ends with the client area 298x263 at 363,270, in a frame 298x263 at 363,270.
         }},
    };
    return recordings;
}
