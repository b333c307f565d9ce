# velmora_add_icon_group(TARGET) builds the icon group "VLM" into the
# executable TARGET. On Windows it is a resource compiled from velmora.rc.
# Elsewhere the bytes of vlm.ico are compiled in and registered by name.
set(VELMORA_ICO ${CMAKE_CURRENT_LIST_DIR}/vlm.ico)
set(VELMORA_RC ${CMAKE_CURRENT_LIST_DIR}/velmora.rc)
set(VELMORA_ICON_GROUP_SOURCE ${PROJECT_BINARY_DIR}/generated/vlm_icon_group.cpp)

if(WIN32)
    set_property(SOURCE ${VELMORA_RC} APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_CURRENT_LIST_DIR})
else()
    file(READ ${VELMORA_ICO} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," VLM_ICO_BYTES "${hex}")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/vlm_icon_group.cpp.in ${VELMORA_ICON_GROUP_SOURCE} @ONLY)
    # A new vlm.ico configures the build again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELMORA_ICO})
endif()

function(velmora_add_icon_group target)
    if(WIN32)
        target_sources(${target} PRIVATE ${VELMORA_RC})
    else()
        target_sources(${target} PRIVATE ${VELMORA_ICON_GROUP_SOURCE})
    endif()
endfunction()
