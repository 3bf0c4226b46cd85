# Unpacks the release zip into an empty folder and uses it from there, as a
# user would: every file is in it, its programs import nothing but system DLLs
# and each other, brisvel-cli, the demo and the editor run under Wine from the
# unpacked folder, and the demo builds from its source with the zip's header
# and import library.
#
#   cmake -DZIP= -DWORK= -DTOP= -DVERSION= -DWINE_RUN= -DPREFIX= -DOBJDUMP=
#         -DWINDRES= -DCXX= [-DPROBE=editor_probe.exe] -P zip_test.cmake
set(failures 0)
macro(fail text)
  message(SEND_ERROR "${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${ZIP}")
endif()
set(root ${WORK}/${TOP})

# 1. The contents.
set(expected Brisvel.exe Brisvel.chm Bvrun.dll Panelry.dll Huebox.dll brisvel-cli.exe README.md LICENSE
  include/bvrun.h include/panelry.h include/huebox.h
  lib/libBvrun.dll.a lib/libPanelry.dll.a lib/libHuebox.dll.a lib/bvrun.def lib/panelry.def lib/huebox.def
  demo/Demo.bvp demo/Blue.bvs demo/Weave.bvs demo/BlueDark.bvs demo/DemoBV.rc demo/demo.rc demo/resource.h demo/main.cpp
  demo/demo_window.cpp demo/demo_window.h demo/self_test.cpp demo/self_test.h demo/menu.bmp demo/menu_gray.bmp
  demo/menu24.bmp demo/menu24_gray.bmp demo/menu32.bmp demo/menu32_gray.bmp
  demo/weave_n.bmp demo/weave_s.bmp demo/demo.exe demo/Bvrun.dll demo/BUILD.txt)
foreach(f ${expected})
  if(NOT EXISTS ${root}/${f})
    fail("the zip lacks ${f}")
  endif()
endforeach()
file(READ ${root}/LICENSE license)
if(NOT license MATCHES "MIT License" OR NOT license MATCHES "the Brisvel developers")
  fail("LICENSE is not the MIT licence of the Brisvel developers")
endif()

# 2. Every program and DLL imports only system DLLs and the DLLs beside it.
set(system_dlls kernel32 user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 advapi32 msimg32
  msvcrt version uxtheme)
file(GLOB_RECURSE binaries ${root}/*.exe ${root}/*.dll)
foreach(bin ${binaries})
  execute_process(COMMAND ${OBJDUMP} -p ${bin} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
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

# Programs run from the unpacked folder, in the build's Wine prefix.
function(run_in folder out_var rc_var)
  execute_process(COMMAND ${WINE_RUN} --prefix ${PREFIX} ${ARGN}
                  WORKING_DIRECTORY ${folder} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                  TIMEOUT 120)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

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

# 5. The demo built from the zip's source, header and import library as BUILD.txt says.
set(rebuilt ${WORK}/rebuilt)
file(MAKE_DIRECTORY ${rebuilt})
file(GLOB demo_files ${root}/demo/*)
file(COPY ${demo_files} DESTINATION ${rebuilt})
file(REMOVE ${rebuilt}/demo.exe)
execute_process(COMMAND ${WINDRES} -I${root}/include demo.rc -O coff -o demo_res.o
                WORKING_DIRECTORY ${rebuilt} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("windres on the zip's demo.rc: ${err}")
endif()
execute_process(COMMAND ${CXX} -O2 -mwindows -static -I${root}/include main.cpp demo_window.cpp self_test.cpp
                        demo_res.o ${root}/lib/libBvrun.dll.a -lgdi32 -luser32 -o demo.exe
                WORKING_DIRECTORY ${rebuilt} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("building the demo from the zip: ${err}")
else()
  run_in(${rebuilt} out rc ${rebuilt}/demo.exe /selftest zip_rebuilt)
  if(NOT rc EQUAL 0)
    fail("the demo built from the zip: /selftest status ${rc}\n${out}")
  endif()
endif()

# 6. The editor: starts from the unpacked folder with the demo project, shows
#    its frame, and closes.
if(PROBE)
  run_in(${root}/demo out rc ${PROBE} capture ${WORK}/editor_from_zip.bmp ${root}/Brisvel.exe Demo.bvp)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/editor_from_zip.bmp)
    fail("Brisvel.exe from the zip: status ${rc}\n${out}")
  endif()
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) of the release zip failed")
endif()
message(STATUS "release zip: ${TOP}.zip unpacked and used from ${root}")
