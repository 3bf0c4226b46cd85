# Unpacks the release zip into an empty folder and uses it from there, as a
# user would: every file is in it, its programs import nothing but system DLLs
# and each other, brisvel-cli, the demo and the editor run under Wine from the
# unpacked folder, the demo builds from its source with the zip's header and
# import library, for x86 and for x64, and a program using all three libraries
# builds from the zip's headers with each kind of import library (mingw's, and
# the Visual Studio ones through lld-link) for both architectures and runs.
#
#   cmake -DPART=release|libraries -DZIP= -DWORK= -DTOP= -DVERSION= -DWINE_RUN=
#         -DPREFIX= -DOBJDUMP= -DWINDRES= -DCXX= -DCC= -DX64_OUTPUTS= -DLLD_LINK=
#         -DCHECK_SOURCE= [-DPROBE=editor_probe.exe] -P zip_test.cmake
#
# Two parts, two CTest entries that run side by side: "release" checks the
# contents, the exports and imports, the libraries' size, brisvel-cli, the
# 32-bit demo and the editor; "libraries" the 64-bit demo and the program that
# uses the three libraries, for both architectures.
# Counted in a global property, so that the checks inside functions count too.
set_property(GLOBAL PROPERTY zip_test_failures 0)
macro(fail text)
  message(SEND_ERROR "${text}")
  get_property(failures GLOBAL PROPERTY zip_test_failures)
  math(EXPR failures "${failures} + 1")
  set_property(GLOBAL PROPERTY zip_test_failures ${failures})
endmacro()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${ZIP}")
endif()
set(root ${WORK}/${TOP})
if(NOT PART MATCHES "^(release|libraries)$")
  message(FATAL_ERROR "PART is release or libraries, not '${PART}'")
endif()
if(NOT X64_OUTPUTS OR NOT EXISTS "${X64_OUTPUTS}")
  message(FATAL_ERROR "no 64-bit build to check the zip's x64 folder against: configure with "
                      "BRISVEL_X64_BUILD (the win32 preset does) and build the win64 preset first")
endif()
include(${X64_OUTPUTS})

# 1. and 2. belong to the "release" part.
if(PART STREQUAL "release")
  # 1. The contents.
  set(expected Brisvel.exe Brisvel.chm Bvrun.dll Panelry.dll Huebox.dll brisvel-cli.exe README.md LICENSE Brisvel.ini
    include/bvrun.h include/panelry.h include/huebox.h
    lib/libBvrun.dll.a lib/libPanelry.dll.a lib/libHuebox.dll.a lib/bvrun.def lib/panelry.def lib/huebox.def
    demo/Demo.bvp demo/Blue.bvs demo/Weave.bvs demo/BlueDark.bvs demo/DemoBV.rc demo/demo.rc demo/resource.h demo/main.cpp
    demo/demo_window.cpp demo/demo_window.h demo/self_test.cpp demo/self_test.h demo/menu.bmp demo/menu_gray.bmp
    demo/menu24.bmp demo/menu24_gray.bmp demo/menu32.bmp demo/menu32_gray.bmp
    demo/weave_n.bmp demo/weave_s.bmp demo/demo.exe demo/Bvrun.dll demo/BUILD.txt
    lib/Bvrun.lib lib/Panelry.lib lib/Huebox.lib
    x64/Bvrun.dll x64/Panelry.dll x64/Huebox.dll x64/libBvrun.dll.a x64/libPanelry.dll.a x64/libHuebox.dll.a
    x64/Bvrun.lib x64/Panelry.lib x64/Huebox.lib x64/bvrun.def x64/panelry.def x64/huebox.def x64/demo.exe)
  foreach(f ${expected})
    if(NOT EXISTS ${root}/${f})
      fail("the zip lacks ${f}")
    endif()
  endforeach()
  # Every picture the README shows by a relative path comes with it, so that
  # it shows in the unpacked folder too. (No brackets in the matches: CMake's
  # lists would not split at the semicolons between them.)
  file(READ ${root}/README.md readme)
  string(REGEX MATCHALL "\\([^)(#: ]+\\.(png|jpg|gif)\\)" pictures "${readme}")
  list(LENGTH pictures linked)
  if(linked EQUAL 0)
    fail("no picture found in the zip's README (the check reads none)")
  endif()
  foreach(link ${pictures})
    string(REGEX REPLACE "^\\((.*)\\)$" "\\1" target "${link}")
    if(NOT EXISTS ${root}/${target})
      fail("the README shows ${target}, which the zip lacks")
    endif()
  endforeach()
  file(READ ${root}/LICENSE license)
  if(NOT license MATCHES "MIT License" OR NOT license MATCHES "the Brisvel developers")
    fail("LICENSE is not the MIT licence of the Brisvel developers")
  endif()

  # The 32-bit .def files name the exports as __stdcall callers see them
  # (BVRInitValues@24), the 64-bit ones plainly, the same names; both DLLs
  # export exactly those names, undecorated.
  function(def_exports file out)
    file(STRINGS ${file} lines)
    set(names "")
    set(in_exports FALSE)
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line STREQUAL "EXPORTS")
        set(in_exports TRUE)
      elseif(in_exports AND line MATCHES "^([A-Za-z_][A-Za-z0-9_@]*)")
        list(APPEND names ${CMAKE_MATCH_1})
      endif()
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
  endfunction()
  foreach(pair "bvrun;Bvrun.dll;BVRInitValues" "panelry;Panelry.dll;CreateDW" "huebox;Huebox.dll;GetColor")
    list(GET pair 0 def)
    list(GET pair 1 dll)
    list(GET pair 2 known)
    def_exports(${root}/lib/${def}.def names32)
    def_exports(${root}/x64/${def}.def names64)
    string(REGEX REPLACE "@[0-9]+" "" plain32 "${names32}")
    if(NOT names32 MATCHES "@[0-9]+")
      fail("lib/${def}.def lost the decorated names of the 32-bit exports: ${names32}")
    endif()
    list(FIND names64 ${known} known_at)
    if(names64 MATCHES "@" OR NOT plain32 STREQUAL names64 OR known_at EQUAL -1)
      fail("x64/${def}.def names '${names64}', the 32-bit one '${names32}'")
    endif()
    list(SORT names64)
    foreach(folder_objdump ".;${OBJDUMP}" "x64;${X64_OBJDUMP}")
      list(GET folder_objdump 0 folder)
      list(GET folder_objdump 1 dumper)
      execute_process(COMMAND ${dumper} -p ${root}/${folder}/${dll} OUTPUT_VARIABLE dump)
      string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)+" table "${dump}")
      string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" exported "${table}")
      string(REGEX REPLACE "\\[ *[0-9]+\\] " "" exported "${exported}")
      list(SORT exported)
      if(NOT exported STREQUAL names64)
        fail("${folder}/${dll} exports '${exported}', not '${names64}'")
      endif()
    endforeach()
  endforeach()

  # 2. Every program and DLL imports only system DLLs and the DLLs beside it.
  set(system_dlls kernel32 user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 advapi32 msimg32
    msvcrt version uxtheme)
  file(GLOB_RECURSE binaries ${root}/*.exe ${root}/*.dll)
  foreach(bin ${binaries})
    set(dumper ${OBJDUMP})
    if(bin MATCHES "/x64/")
      set(dumper ${X64_OBJDUMP})
    endif()
    execute_process(COMMAND ${dumper} -p ${bin} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT dump MATCHES "DLL Name")
      fail("${bin}: objdump read no imports")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    get_filename_component(folder ${bin} DIRECTORY)
    foreach(line ${imports})
      string(REGEX REPLACE "DLL Name: " "" dll "${line}")
      string(TOLOWER "${dll}" lower)
      string(REGEX REPLACE "\\.dll$" "" base "${lower}")
      list(FIND system_dlls ${base} known)
      if(known EQUAL -1 AND NOT EXISTS ${folder}/${dll})
        file(RELATIVE_PATH name ${root} ${bin})
        fail("${name} imports ${dll}, which is neither a system DLL nor beside it")
      endif()
    endforeach()
  endforeach()

  # 3. The libraries ship inside other people's programs: each stays within 64 KB
  #    and carries none of the C++ run-time. Its exception machinery brings the
  #    terminate handler's message and the run-time's type names with it.
  foreach(lib Bvrun.dll Panelry.dll Huebox.dll x64/Bvrun.dll x64/Panelry.dll x64/Huebox.dll)
    file(SIZE ${root}/${lib} size)
    if(size GREATER 65536)
      fail("${lib} is ${size} bytes, more than 64 KB")
    endif()
    file(STRINGS ${root}/${lib} runtime REGEX "terminate called|__cxxabiv1|basic_string" LIMIT_COUNT 1)
    if(runtime)
      fail("${lib} carries the C++ run-time ('${runtime}')")
    endif()
  endforeach()
endif()

# Programs run from the unpacked folder, in the build's Wine prefix.
function(run_in folder out_var rc_var)
  execute_process(COMMAND ${WINE_RUN} --prefix ${PREFIX} ${ARGN}
                  WORKING_DIRECTORY ${folder} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                  TIMEOUT 120)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

# The demo built from the zip's source, header and import library as BUILD.txt
# says, run beside the Bvrun.dll of DLL_FOLDER.
function(rebuild_demo name windres cxx import dll_folder)
  set(rebuilt ${WORK}/${name})
  file(MAKE_DIRECTORY ${rebuilt})
  file(GLOB demo_files ${root}/demo/*)
  file(COPY ${demo_files} DESTINATION ${rebuilt})
  file(REMOVE ${rebuilt}/demo.exe ${rebuilt}/Bvrun.dll)
  file(COPY ${dll_folder}/Bvrun.dll DESTINATION ${rebuilt})
  execute_process(COMMAND ${windres} -I${root}/include demo.rc -O coff -o demo_res.o
                  WORKING_DIRECTORY ${rebuilt} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("${name}: windres on the zip's demo.rc: ${err}")
    return()
  endif()
  execute_process(COMMAND ${cxx} -O2 -mwindows -static -I${root}/include main.cpp demo_window.cpp self_test.cpp
                          demo_res.o ${import} -lgdi32 -luser32 -o demo.exe
                  WORKING_DIRECTORY ${rebuilt} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("${name}: building the demo from the zip: ${err}")
  else()
    run_in(${rebuilt} out rc ${rebuilt}/demo.exe /selftest ${name})
    if(NOT rc EQUAL 0)
      fail("${name}: the demo built from the zip: /selftest status ${rc}\n${out}")
    endif()
  endif()
endfunction()

# A customer's program that uses all three libraries through the zip's headers
# (dist/tests/libraries_check.c): linked by mingw with libX.dll.a, and by
# lld-link with X.lib, then run beside the DLLs of DLL_FOLDER. lld-link takes
# what Visual Studio's link.exe takes: the .lib files, and here mingw's import
# libraries of the system DLLs in place of the SDK's.
function(libraries_check name cc lib_folder dll_folder machine)
  set(dir ${WORK}/${name})
  file(MAKE_DIRECTORY ${dir})
  file(COPY ${dll_folder}/Bvrun.dll ${dll_folder}/Panelry.dll ${dll_folder}/Huebox.dll DESTINATION ${dir})
  execute_process(COMMAND ${cc} -O2 -Wall -Wextra -Werror -I${root}/include ${CHECK_SOURCE}
                          ${lib_folder}/libBvrun.dll.a ${lib_folder}/libPanelry.dll.a ${lib_folder}/libHuebox.dll.a
                          -luser32 -lgdi32 -o mingw.exe
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("${name}: the check program does not build with mingw and libX.dll.a: ${err}")
  else()
    run_in(${dir} out rc ${dir}/mingw.exe)
    if(NOT rc EQUAL 0)
      fail("${name}: the check program linked with libX.dll.a: status ${rc}\n${out}")
    endif()
  endif()

  get_filename_component(compiler ${cc} NAME)
  string(REGEX REPLACE "-gcc.*$" "" triplet ${compiler})
  execute_process(COMMAND ${cc} -O2 -DCHECK_NO_CRT -fno-asynchronous-unwind-tables -I${root}/include
                          -c ${CHECK_SOURCE} -o check.obj
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("${name}: the check program does not compile without the C run-time: ${err}")
    return()
  endif()
  execute_process(COMMAND ${LLD_LINK} /nologo /machine:${machine} /safeseh:no /entry:Start /subsystem:console
                          /nodefaultlib /out:msvc.exe check.obj
                          ${lib_folder}/Bvrun.lib ${lib_folder}/Panelry.lib ${lib_folder}/Huebox.lib
                          /usr/${triplet}/lib/libkernel32.a /usr/${triplet}/lib/libuser32.a
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("${name}: lld-link does not link the check program with the .lib files: ${out}${err}")
  else()
    run_in(${dir} out rc ${dir}/msvc.exe)
    if(NOT rc EQUAL 0)
      fail("${name}: the check program linked with the .lib files: status ${rc}\n${out}")
    endif()
  endif()
endfunction()

if(PART STREQUAL "release")
  # 3. brisvel-cli.
  run_in(${root} out rc ${root}/brisvel-cli.exe --version)
  string(STRIP "${out}" out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "brisvel-cli ${VERSION}")
    fail("brisvel-cli --version from the zip: status ${rc}, said '${out}'")
  endif()
  run_in(${root}/demo out rc ${root}/brisvel-cli.exe show Demo.bvp)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Blue" OR NOT out MATCHES "Weave")
    fail("brisvel-cli show Demo.bvp from the zip: status ${rc}:\n${out}")
  endif()

  # 4. The demo as shipped: opens its menus, checks their pixels, exits 0.
  run_in(${root}/demo out rc ${root}/demo/demo.exe /selftest zip_shipped)
  if(NOT rc EQUAL 0)
    fail("demo.exe /selftest from the zip: status ${rc}\n${out}")
  endif()

  # 5. The demo built again from the zip.
  rebuild_demo(zip_rebuilt ${WINDRES} ${CXX} ${root}/lib/libBvrun.dll.a ${root})

  # 6. The editor: starts from the unpacked folder with the demo project, shows
  #    its frame, and closes.
  if(PROBE)
    run_in(${root}/demo out rc ${PROBE} capture ${WORK}/editor_from_zip.bmp ${root}/Brisvel.exe Demo.bvp)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/editor_from_zip.bmp)
      fail("Brisvel.exe from the zip: status ${rc}\n${out}")
    endif()
  endif()
endif()

if(PART STREQUAL "libraries")
  # 7. The 64-bit demo as shipped, run from x64/ beside the 64-bit Bvrun.dll,
  #    and built again from the zip's x64 import library.
  run_in(${root}/x64 out rc ${root}/x64/demo.exe /selftest zip_shipped_x64)
  if(NOT rc EQUAL 0)
    fail("x64/demo.exe /selftest from the zip: status ${rc}\n${out}")
  endif()
  rebuild_demo(zip_rebuilt_x64 ${X64_WINDRES} ${X64_CXX} ${root}/x64/libBvrun.dll.a ${root}/x64)

  # 8. All three libraries from a customer's program, each architecture, each
  #    kind of import library.
  libraries_check(libraries_x86 ${CC} ${root}/lib ${root} x86)
  libraries_check(libraries_x64 ${X64_CC} ${root}/x64 ${root}/x64 x64)
endif()

get_property(failures GLOBAL PROPERTY zip_test_failures)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) of the release zip failed")
endif()
message(STATUS "release zip: ${TOP}.zip unpacked and used from ${root} (${PART})")
