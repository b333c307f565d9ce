# The unit tests, listed once for the Linux build (tests/CMakeLists.txt) and
# the one for Windows (tests/windows/CMakeLists.txt), so that both run all
# of them: the plain computations, and the placement's table of what window
# managers did (tests/placement/).
set(VELMORA_UNIT_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ball_viewport_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_pacing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/placement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recording_lines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recordings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/awesome.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/blackbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/ctwm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/ctwm41.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/cwm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/fluxbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/fvwm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/herbstluftwm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/i3.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/jwm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/kwin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/kwin_wayland.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/labwc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/mutter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/openbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/simulated.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/recorded/weston.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../placement/user_acts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vertex_table_test.cpp
)
# What the program promises, as the tests state it (support/promises.h).
set(VELMORA_UNIT_TEST_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/..)
