# Cross-compiling for 64-bit Windows with mingw-w64 (posix thread model): the
# three libraries, their tests and the demos for 64-bit applications.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(BRISVEL_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
