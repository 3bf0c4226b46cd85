# Builds the demo application with an output script of ours: the demo's own
# resource script (examples/demo/demo.rc, which includes DemoBV.rc) compiled by
# windres and linked with the demo's objects into FOLDER/demo.exe, Bvrun.dll
# beside it. FOLDER/DemoBV.rc must be in place before the call.
#
# Needs SOURCE, WINDRES, CXX, DEMO_OBJECTS, BVRUN_IMPORT and BVRUN_DLL.
function(e2e_build_demo folder)
  set(demo ${SOURCE}/examples/demo)
  if(NOT EXISTS ${folder}/DemoBV.rc)
    message(FATAL_ERROR "e2e_build_demo: ${folder}/DemoBV.rc is missing")
  endif()
  file(COPY ${demo}/demo.rc ${demo}/resource.h ${demo}/menu.bmp ${demo}/menu_gray.bmp ${demo}/menu24.bmp
            ${demo}/menu24_gray.bmp ${demo}/menu32.bmp ${demo}/menu32_gray.bmp ${BVRUN_DLL} DESTINATION ${folder})
  execute_process(COMMAND ${WINDRES} -i demo.rc -o demo_res.o WORKING_DIRECTORY ${folder} RESULT_VARIABLE rc_result)
  if(NOT rc_result EQUAL 0)
    message(FATAL_ERROR "windres could not compile the demo with the output script (${rc_result})")
  endif()
  execute_process(
    COMMAND ${CXX} -mwindows -static -static-libgcc -static-libstdc++ ${DEMO_OBJECTS} demo_res.o ${BVRUN_IMPORT}
            -luser32 -lgdi32 -o demo.exe
    WORKING_DIRECTORY ${folder} RESULT_VARIABLE link_result)
  if(NOT link_result EQUAL 0)
    message(FATAL_ERROR "the demo could not be linked (${link_result})")
  endif()
endfunction()
