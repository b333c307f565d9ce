# The ball's vertex table alone, without OpenGL or the toolkit: the program
# draws it, and the tests work out from it what the program should show.
# Included by this project and by the project of the Windows build's tests.
if(NOT TARGET velmora_vertex_table)
    add_library(velmora_vertex_table STATIC ${CMAKE_CURRENT_LIST_DIR}/vertex_table.cpp)
    target_include_directories(velmora_vertex_table PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
    target_compile_options(velmora_vertex_table PRIVATE ${VELMORA_WARNINGS})
endif()
