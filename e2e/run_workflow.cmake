# Runs the end-to-end workflow in a fresh folder of the build tree:
#   1. the editor, copied with its three libraries into a folder of its own so
#      that it starts from an empty settings file, is driven as a user by
#      e2e_driver (editor mode) under Wine;
# Screenshots stay in WORK/shots.
#
#   cmake -DWINE_RUN=... -DPREFIX=... -DDRIVER=... -DEDITOR_FILES=a;b;... -DSOURCE=... -DWORK=... -P run_workflow.cmake
foreach(var WINE_RUN PREFIX DRIVER EDITOR_FILES SOURCE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_workflow.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/editor ${WORK}/input ${WORK}/project ${WORK}/shots)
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
