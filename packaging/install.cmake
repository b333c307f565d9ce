# What `cmake --install` puts in place, and the package CPack makes of it:
# a Debian package (script/package builds it with Debian's hardening flags),
# or on Windows a .zip.
include(GNUInstallDirs)

set(VELMORA_MAINTAINER "The Velmora developers <developers@velmora.org>")
set(VELMORA_HOMEPAGE "https://velmora.org")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    set(id org.velmora.velmora)
    set(generated ${PROJECT_BINARY_DIR}/packaging)

    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${id}.metainfo.xml.in ${generated}/${id}.metainfo.xml @ONLY)
    install(FILES ${generated}/${id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # Each image of the icon group, at the size its name gives.
    file(GLOB icon_images ${PROJECT_SOURCE_DIR}/resources/vlm-*.png)
    foreach(image ${icon_images})
        string(REGEX MATCH "vlm-([0-9]+)\\.png$" matched ${image})
        install(FILES ${image}
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps
                RENAME ${id}.png)
    endforeach()

    # The licence, in the machine-readable form Debian reads.
    string(REPLACE "\n\n" "\n.\n" permission "${VELMORA_LICENSE_PERMISSION}")
    string(REPLACE "\n" "\n " VELMORA_LICENSE_TEXT " ${permission}")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${generated}/copyright @ONLY)

    execute_process(COMMAND date --utc --rfc-email --date=${VELMORA_RELEASE_DATE}
                    OUTPUT_VARIABLE VELMORA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${generated}/changelog @ONLY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/velmora.1.in ${generated}/velmora.1 @ONLY)
    # Compressed without a name or time stamp, so the same sources give the
    # same bytes.
    add_custom_command(OUTPUT ${generated}/changelog.gz ${generated}/velmora.1.gz
                       COMMAND gzip -9nkf changelog velmora.1
                       DEPENDS ${generated}/changelog ${generated}/velmora.1
                       WORKING_DIRECTORY ${generated}
                       VERBATIM)
    add_custom_target(velmora_documents ALL DEPENDS ${generated}/changelog.gz ${generated}/velmora.1.gz)

    set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/velmora)
    install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${docdir})
    install(FILES ${generated}/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT ${VELMORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turning ball of coloured lines drawn with OpenGL")
set(CPACK_PACKAGE_DESCRIPTION "\
Velmora opens one small window and shows a ball of 1024 coloured vertices
turning about its horizontal axis, redrawn as often as a 10 ms timer and
the display allow, up to a hundred times a second. Each
vertex is coloured by its own coordinates, and the lines between the
vertices cross the ball in all directions.

The space bar is the only control: it draws the same vertices as one
connected line, as separate lines, as points or as filled quads. The
program takes no options, reads and writes no files and keeps no settings.")
if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_VELMORA_STRIP ${CMAKE_STRIP})
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_strip.cmake)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELMORA_HOMEPAGE})
# The dependencies are the packages of the libraries the program links to,
# as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
