# The Windows package, made with `cpack -G ZIP`: the program, its licence and
# a short readme, side by side at the top of the archive.
set(CMAKE_INSTALL_BINDIR .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/readme.txt DESTINATION . RENAME README.txt)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/normalize_zip.cmake)
