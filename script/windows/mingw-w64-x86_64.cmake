# Builds for 64-bit Windows with Debian's MinGW-w64 compilers, in their posix
# threads flavour, whose C++ library has the standard threading support that
# the win32 flavour's lacks:
#   cmake -S . -B build-windows --toolchain script/windows/mingw-w64-x86_64.cmake \
#         -DwxWidgets_CONFIG_EXECUTABLE=<wxWidgets for MinGW>/bin/wx-config
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_HOST x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_HOST}-windres)

# The target's libraries are MinGW-w64's own, and wxWidgets built for
# MinGW, wherever its wx-config is.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_HOST})
if(wxWidgets_CONFIG_EXECUTABLE)
    get_filename_component(wx_prefix "${wxWidgets_CONFIG_EXECUTABLE}/../.." ABSOLUTE)
    list(APPEND CMAKE_FIND_ROOT_PATH ${wx_prefix})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config would otherwise hand out this machine's own libraries.
set(ENV{PKG_CONFIG_LIBDIR} "")

# The C and C++ runtimes and winpthreads linked in, so that an executable
# needs nothing but the DLLs every Windows has; a release build carries no
# symbols.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# The compiler's output names the sources and wxWidgets' headers by where
# they are in the tree, not on this machine. So the program can be built
# again elsewhere to the same bits. The linker dates the executable from
# SOURCE_DATE_EPOCH.
set(CMAKE_CXX_FLAGS_INIT "-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")
if(wx_prefix)
    string(APPEND CMAKE_CXX_FLAGS_INIT " -ffile-prefix-map=${wx_prefix}/=wxwidgets/")
endif()

# Programs built here run under Wine: CTest starts them with script/windows/wine-run.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
