# Build settings and helpers shared by every module.
#
#   BRISVEL_WIN32          ON when cross-compiling the Windows deliverables
#   brisvel_add_test(NAME SOURCES ... [LIBS ...] [TIMEOUT s] [LABELS ...])
#                          one GoogleTest executable = one CTest entry; under the
#                          win32 preset CTest runs it through tools/wine-run.

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(BRISVEL_WIN32 ON)
else()
  set(BRISVEL_WIN32 OFF)
endif()

option(BRISVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BRISVEL_BENCH "Build the benchmarks" OFF)
option(BRISVEL_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# Programs and DLLs side by side, so tests find the DLLs they load.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-Wall> $<$<COMPILE_LANGUAGE:C,CXX>:-Wextra>)

if(BRISVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(BRISVEL_FUZZ)
  # Everything is instrumented for coverage and ASan; only the fuzz targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

set(BRISVEL_WINE_RUN ${CMAKE_SOURCE_DIR}/tools/wine-run)
set(BRISVEL_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)

if(BRISVEL_WIN32)
  enable_language(RC)
  # A deliverable imports only system DLLs: libgcc, libstdc++ and winpthread go in statically.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BRISVEL_WINE_RUN} --prefix ${BRISVEL_WINEPREFIX})

  # GoogleTest from Debian's sources, built with mingw (it defines GTest::gtest_main itself).
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  # The Wine prefix is created once, before any test runs in parallel.
  add_test(NAME wine-prefix COMMAND ${BRISVEL_WINE_RUN} --prefix ${BRISVEL_WINEPREFIX} --init)
  set_tests_properties(wine-prefix PROPERTIES FIXTURES_SETUP wineprefix TIMEOUT 300)
else()
  find_package(GTest REQUIRED)
  if(BRISVEL_BENCH)
    find_package(benchmark REQUIRED)
  endif()
endif()

function(brisvel_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if(BRISVEL_WIN32)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wineprefix)
  endif()
endfunction()

# The version, from project(... VERSION ...) alone: brisvel_version.h for code and
# resource scripts (link the INTERFACE target brisvel_version), and a version
# resource for each deliverable.
set(BRISVEL_SOURCE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/brisvel_version.h.in ${CMAKE_BINARY_DIR}/generated/brisvel_version.h @ONLY)
add_library(brisvel_version INTERFACE)
target_include_directories(brisvel_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

#   brisvel_add_version_resource(TARGET DESCRIPTION text)
#                          gives a Win32 program or DLL its VERSIONINFO resource
#                          (product name, version, the file's description).
function(brisvel_add_version_resource target)
  cmake_parse_arguments(V "" "DESCRIPTION" "" ${ARGN})
  if(NOT BRISVEL_WIN32)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  if(type STREQUAL "SHARED_LIBRARY")
    set(BRISVEL_VR_FILETYPE 0x2)
    set(BRISVEL_VR_FILENAME ${name}.dll)
  else()
    set(BRISVEL_VR_FILETYPE 0x1)
    set(BRISVEL_VR_FILENAME ${name}.exe)
  endif()
  set(BRISVEL_VR_INTERNAL ${name})
  set(BRISVEL_VR_DESCRIPTION ${V_DESCRIPTION})
  set(rc ${CMAKE_BINARY_DIR}/generated/${target}_version.rc)
  configure_file(${BRISVEL_SOURCE_CMAKE_DIR}/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  target_link_libraries(${target} PRIVATE brisvel_version)
  set_target_properties(${target} PROPERTIES BRISVEL_FILE_DESCRIPTION "${V_DESCRIPTION}")
endfunction()
