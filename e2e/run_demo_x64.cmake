# The demo application for 64-bit Windows, built with the output script that
# the editor wrote in e2e_workflow (WORKFLOW/project/BlueBV.rc, the same script
# the 32-bit demo was built with there), and run by e2e_driver: its File popup,
# drawn by the 64-bit Bvrun.dll, must pass the same pixel checks against what
# the editor's Preview showed (WORKFLOW/shots/preview.txt).
# Screenshots stay in WORK/shots.
#
#   cmake -DWINE_RUN=... -DPREFIX=... -DDRIVER=... -DX64_OUTPUTS=... -DSOURCE=... -DWORKFLOW=... -DWORK=...
#         -P run_demo_x64.cmake
foreach(var WINE_RUN PREFIX DRIVER X64_OUTPUTS SOURCE WORKFLOW WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_demo_x64.cmake: ${var} is not set")
  endif()
endforeach()
foreach(file ${WORKFLOW}/project/BlueBV.rc ${WORKFLOW}/shots/preview.txt ${X64_OUTPUTS})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "run_demo_x64.cmake: ${file} is missing (e2e_workflow makes it)")
  endif()
endforeach()
include(${X64_OUTPUTS})

# The machine a PE file is built for (0x14c x86, 0x8664 x64), from its headers.
function(pe_machine file out)
  file(READ ${file} lfanew OFFSET 60 LIMIT 4 HEX)
  string(SUBSTRING ${lfanew} 0 2 b0)
  string(SUBSTRING ${lfanew} 2 2 b1)
  math(EXPR at "0x${b1}${b0} + 4")
  file(READ ${file} machine OFFSET ${at} LIMIT 2 HEX)
  string(SUBSTRING ${machine} 0 2 m0)
  string(SUBSTRING ${machine} 2 2 m1)
  set(${out} "${m1}${m0}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/demo ${WORK}/shots)
file(COPY_FILE ${WORKFLOW}/project/BlueBV.rc ${WORK}/demo/DemoBV.rc)
set(CXX ${X64_CXX})
set(WINDRES ${X64_WINDRES})
set(DEMO_OBJECTS ${X64_DEMO_OBJECTS})
set(BVRUN_IMPORT ${X64_BVRUN_IMPORT})
set(BVRUN_DLL ${X64_BVRUN_DLL})
include(${CMAKE_CURRENT_LIST_DIR}/build_demo.cmake)
e2e_build_demo(${WORK}/demo)
foreach(file demo.exe Bvrun.dll)
  pe_machine(${WORK}/demo/${file} machine)
  if(NOT machine STREQUAL "8664")
    message(FATAL_ERROR "${file} is built for machine 0x${machine}, not x64 (0x8664)")
  endif()
endforeach()

execute_process(
  COMMAND ${WINE_RUN} --prefix ${PREFIX} ${DRIVER} demo demo/demo.exe ${WORKFLOW}/input/menu.bmp
          ${WORKFLOW}/shots/preview.txt shots
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE demo_result)
if(NOT demo_result EQUAL 0)
  message(FATAL_ERROR "the 64-bit demo's check failed (${demo_result}); screenshots in ${WORK}/shots")
endif()
message(STATUS "screenshots of the 64-bit demo: ${WORK}/shots")
