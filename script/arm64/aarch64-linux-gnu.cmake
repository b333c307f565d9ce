# Builds for arm64 (64-bit ARM) Linux with Debian's cross compilers. It
# builds against the arm64 libraries that Debian's multiarch installs beside
# this machine's own. script/bootstrap arm64 installs both.
#   cmake -S . -B build-arm64 --toolchain script/arm64/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CROSS_HOST aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${CROSS_HOST}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_HOST}-g++)
# Multiarch keeps the arm64 libraries in /usr/lib/aarch64-linux-gnu, where
# CMake looks once it knows the architecture. The headers they share with
# this machine's are in /usr/include.
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_HOST})

# The arm64 wxWidgets' own wx-config, and pkg-config asked about the arm64
# libraries only. Otherwise this machine's libraries would be linked in.
set(wxWidgets_CONFIG_EXECUTABLE /usr/lib/${CROSS_HOST}/wx/config/gtk3-unicode-3.2 CACHE FILEPATH "")
set(PKG_CONFIG_EXECUTABLE ${CROSS_HOST}-pkg-config CACHE FILEPATH "")
