# The sources of the test support, listed once for every build that
# compiles them: tests/support/CMakeLists.txt, and tests/wine/, a project of
# its own that builds the same library on the Linux side of the Windows
# build's tests.

# What every suite shares: X servers and the X client that finds windows,
# types at them, reads them and closes them; processes and the tools run to
# their end; the program's main window; the pictures of the ball worked out
# from the vertex table alone; PNG files, icons and .ico directories.
set(VELMORA_SUPPORT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/child_process.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_mode_picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fixed_size_check.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ico_directory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_storm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/png_image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/projection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reference_render.cpp
    ${CMAKE_CURRENT_LIST_DIR}/segments.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tool_output.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vertex_fit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_icons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x_capture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x_client.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x_server.cpp
)

# What only the Linux build has, on top of that: the program it builds,
# started on a test's X server, and the toolkit with a sphere canvas hosted
# in a test's own process.
set(VELMORA_SUPPORT_LINUX_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/canvas_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toolkit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/velmora.cpp
)
