# velmora_add_test_support(): the support every suite shares. Each project
# that builds suites calls it: this one, and tests/wine/, the Linux side of
# the Windows build's tests. The support comes in three layers, by what they
# depend on:
#   velmora_test_plumbing    child processes, temporary directories, tools run
#                            to their end; X servers, window managers, Wayland
#                            compositors and the desktops made of them; the one
#                            kind of X connection, and a client that finds
#                            windows, captures them, types at them and moves
#                            them, and changes the screen's size; PNG files,
#                            window icons, .ico directories
#   velmora_picture_oracles  the pictures of the ball worked out from the
#                            vertex table alone
#   velmora_test_helpers     the GoogleTest fixture of a desktop with the
#                            program on it, and checks made with GoogleTest
# The benchmarks link the plumbing only.
set(VELMORA_TEST_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/../../canvas/vertex_table.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../app/placement/geometry.cmake)

function(velmora_add_test_support)
    find_package(PNG REQUIRED)
    find_package(X11 REQUIRED)
    find_library(XDO_LIBRARY xdo REQUIRED)
    find_path(XDO_INCLUDE_DIR xdo.h REQUIRED)
    set(dir ${VELMORA_TEST_SUPPORT_DIR})

    add_library(velmora_test_plumbing STATIC
        ${dir}/animation.cpp
        ${dir}/child_process.cpp
        ${dir}/desktop.cpp
        ${dir}/ico_directory.cpp
        ${dir}/key_storm.cpp
        ${dir}/png_image.cpp
        ${dir}/property_recording.cpp
        ${dir}/session_bus.cpp
        ${dir}/tool_output.cpp
        ${dir}/wayland_compositor.cpp
        ${dir}/window_icons.cpp
        ${dir}/window_manager.cpp
        ${dir}/x_capture.cpp
        ${dir}/x_client.cpp
        ${dir}/x_connection.cpp
        ${dir}/x_server.cpp
    )
    target_include_directories(velmora_test_plumbing PUBLIC ${dir}/.. ${dir}/../.. PRIVATE ${XDO_INCLUDE_DIR})
    # X11 is public: suites that speak Xlib themselves do so on the one
    # kind of connection. The program's plain geometry is the tests' too.
    target_link_libraries(velmora_test_plumbing PUBLIC X11::X11 velmora_geometry PRIVATE X11::Xtst X11::Xrandr
        PNG::PNG ${XDO_LIBRARY})
    target_compile_options(velmora_test_plumbing PRIVATE ${VELMORA_WARNINGS})

    add_library(velmora_picture_oracles STATIC
        ${dir}/ball_picture.cpp
        ${dir}/projection.cpp
        ${dir}/reference_render.cpp
        ${dir}/segments.cpp
        ${dir}/vertex_fit.cpp
    )
    target_link_libraries(velmora_picture_oracles PUBLIC velmora_test_plumbing velmora_vertex_table)
    target_compile_options(velmora_picture_oracles PRIVATE ${VELMORA_WARNINGS})

    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
        return()
    endif()
    add_library(velmora_test_helpers STATIC
        ${dir}/desktop_test.cpp
        ${dir}/fixed_size_check.cpp
        ${dir}/outer_frame.cpp
        ${dir}/picture_wait.cpp
    )
    target_link_libraries(velmora_test_helpers PUBLIC velmora_picture_oracles GTest::gmock)
    target_compile_options(velmora_test_helpers PRIVATE ${VELMORA_WARNINGS})
endfunction()
