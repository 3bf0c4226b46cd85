# Runs the end-to-end workflow in a fresh folder of the build tree:
#   1. the editor, copied with its three libraries into a folder of its own so
#      that it starts from an empty settings file, is driven as a user by
#      e2e_driver (editor mode) under Wine: a new project Blue with two schemes;
#   2. windres compiles the demo application's resource script with the
#      project's output script in place of the committed DemoBV.rc, and the
#      demo's objects are linked with it;
#   3. the demo is run by e2e_driver (demo mode), which opens its menus by
#      keyboard and compares the popups with what the editor's Preview showed.
# Screenshots stay in WORK/shots.
#
#   cmake -DWINE_RUN=... -DPREFIX=... -DDRIVER=... -DEDITOR_FILES=a;b;... -DDEMO_OBJECTS=a;b;...
#         -DCXX=... -DWINDRES=... -DBVRUN_IMPORT=... -DBVRUN_DLL=... -DSOURCE=... -DWORK=... -P run_workflow.cmake
foreach(var WINE_RUN PREFIX DRIVER EDITOR_FILES DEMO_OBJECTS CXX WINDRES BVRUN_IMPORT BVRUN_DLL SOURCE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_workflow.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/editor ${WORK}/input ${WORK}/project ${WORK}/shots ${WORK}/demo)
file(COPY ${EDITOR_FILES} DESTINATION ${WORK}/editor)
file(COPY ${SOURCE}/examples/app/app.rc ${SOURCE}/examples/app/resource.h DESTINATION ${WORK}/input)
# The strip is the one the demo application hands to Bvrun at run time.
file(COPY ${SOURCE}/examples/demo/menu.bmp DESTINATION ${WORK}/input)

execute_process(
  COMMAND ${WINE_RUN} --prefix ${PREFIX} ${DRIVER} editor editor/Brisvel.exe input/app.rc input/menu.bmp project shots
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE editor_result)
if(NOT editor_result EQUAL 0)
  message(FATAL_ERROR "the editor workflow failed (${editor_result}); screenshots in ${WORK}/shots")
endif()

# The demo application with the project's output script.
include(${CMAKE_CURRENT_LIST_DIR}/build_demo.cmake)
file(COPY_FILE ${WORK}/project/BlueBV.rc ${WORK}/demo/DemoBV.rc)
e2e_build_demo(${WORK}/demo)

execute_process(
  COMMAND ${WINE_RUN} --prefix ${PREFIX} ${DRIVER} demo demo/demo.exe input/menu.bmp shots/preview.txt shots
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE demo_result)
if(NOT demo_result EQUAL 0)
  message(FATAL_ERROR "the demo's check failed (${demo_result}); screenshots in ${WORK}/shots")
endif()
message(STATUS "end-to-end screenshots: ${WORK}/shots")
