# Build settings and helpers shared by every module.
#
#   BRISVEL_WIN32          ON when cross-compiling Windows programs (either preset)
#   BRISVEL_WIN64          ON for the 64-bit build (win64 preset): only the three
#                          libraries, their tests and the demos
#   brisvel_add_test(NAME [X64] SOURCES ... [LIBS ...] [TIMEOUT s] [LABELS ...])
#                          one GoogleTest executable = one CTest entry; under the
#                          win32 and win64 presets CTest runs it through
#                          tools/wine-run. The 64-bit build runs only the tests
#                          marked X64 (the libraries' Win32 tests): portable code
#                          is tested natively and in the 32-bit build, once.
#   brisvel_library_exports(TARGET DEF file.def DLL Name.dll)
#                          plain export names from the .def file on both
#                          architectures, and the import libraries libName.dll.a
#                          (mingw) and Name.lib (Visual Studio)

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(BRISVEL_WIN32 ON)
else()
  set(BRISVEL_WIN32 OFF)
endif()
if(BRISVEL_WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(BRISVEL_WIN64 ON)
else()
  set(BRISVEL_WIN64 OFF)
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
# One 64-bit (WoW64) prefix runs both architectures' programs; the presets
# give both build trees the same one (build/wineprefix).
set(BRISVEL_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "The Wine prefix the tests run in")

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
  cmake_parse_arguments(T "X64" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(BRISVEL_WIN64 AND NOT T_X64)
    # Defined, so that a module's settings for it still apply, but neither
    # built nor run: the 32-bit build runs it.
    add_executable(${name} EXCLUDE_FROM_ALL ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
    return()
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

# A library that ships inside other people's programs (Bvrun, Panelry, Huebox)
# carries none of the C++ run-time's exception machinery or type information,
# and only the code it calls. Static libraries compiled into such a DLL take the
# same options, so that the DLL's link can drop what it does not call.
function(brisvel_small_library target)
  if(NOT BRISVEL_WIN32)
    return()
  endif()
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti -ffunction-sections -fdata-sections)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # 32-bit unwind tables serve only C++ exceptions; 64-bit Windows needs its
    # own to walk the stack through our window procedures.
    target_compile_options(${target} PRIVATE -fno-asynchronous-unwind-tables)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_link_options(${target} PRIVATE -Wl,--gc-sections)
  endif()
endfunction()

# Exports by plain name on both architectures. The .def file names the 32-bit
# exports as a __stdcall caller refers to them (BVRInitValues@24), and with
# --kill-at the DLL exports them as BVRInitValues. x64 has one calling
# convention and no decoration, so the 64-bit build links with a copy of the
# .def without the "@n" (written to the build tree, FILE.def there).
# The mingw import library (libName.dll.a) comes from dlltool: the linker's own
# would carry the killed names, while 32-bit callers compiled with the header
# look for _BVRInitValues@24. The Visual Studio one (Name.lib, in the archive
# folder) comes from llvm-dlltool in the short import format that lib.exe
# writes, whose "undecorate" name type maps _BVRInitValues@24 to the plain
# export.
function(brisvel_library_exports target)
  cmake_parse_arguments(E "" "DEF;DLL" "" ${ARGN})
  if(NOT BRISVEL_WIN32)
    return()
  endif()
  get_filename_component(def_name ${E_DEF} NAME)
  if(BRISVEL_WIN64)
    file(READ ${E_DEF} text)
    string(REGEX REPLACE "([A-Za-z_][A-Za-z0-9_]*)@[0-9]+" "\\1" text "${text}")
    set(def ${CMAKE_CURRENT_BINARY_DIR}/${def_name})
    file(CONFIGURE OUTPUT ${def} CONTENT "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${E_DEF})
    set(machine i386:x86-64)
  else()
    set(def ${E_DEF})
    set(machine i386)
  endif()
  find_program(BRISVEL_DLLTOOL NAMES ${BRISVEL_MINGW_PREFIX}-dlltool REQUIRED)
  find_program(BRISVEL_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED)
  string(REGEX REPLACE "\\.dll$" "" base ${E_DLL})
  target_sources(${target} PRIVATE ${def})
  target_link_options(${target} PRIVATE -Wl,--kill-at)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${base} IMPORT_PREFIX "lib" IMPORT_SUFFIX ".dll.a"
    BRISVEL_DEF_FILE ${def} BRISVEL_MSVC_LIB ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/${base}.lib)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${BRISVEL_DLLTOOL} -k -d ${def} -D ${E_DLL} -l $<TARGET_LINKER_FILE:${target}>
    COMMAND ${BRISVEL_LLVM_DLLTOOL} -m ${machine} -k -d ${def} -D ${E_DLL} -l ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/${base}.lib
    VERBATIM)
endfunction()
