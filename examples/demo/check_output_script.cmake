# Writes the demo project's output script afresh with brisvel-cli, in a copy
# of the project, and compares it byte for byte with the committed DemoBV.rc.
#   cmake -DCLI=... -DSOURCE=... -DWORK=... -P check_output_script.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(name Demo.bvp Blue.bvs Weave.bvs BlueDark.bvs menu.bmp weave_n.bmp weave_s.bmp)
  file(COPY "${SOURCE}/${name}" DESTINATION "${WORK}")
endforeach()
execute_process(COMMAND "${CLI}" build Demo.bvp WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "brisvel-cli build failed (${rc})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/DemoBV.rc" "${SOURCE}/DemoBV.rc" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "DemoBV.rc differs from what brisvel-cli writes: run it in examples/demo and commit")
endif()
