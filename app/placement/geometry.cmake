# The plain geometry of a window on a desktop, without the toolkit: the
# placement works in it, and the tests measure windows in it. Included by
# this project and by the project of the Windows build's tests.
if(NOT TARGET velmora_geometry)
    add_library(velmora_geometry STATIC ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp)
    target_include_directories(velmora_geometry PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
    target_compile_options(velmora_geometry PRIVATE ${VELMORA_WARNINGS})
endif()
