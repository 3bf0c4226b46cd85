# Runs the help pictures' driver on a copy of the editor and of the demo
# project: the editor starts, shows every pane, draws its popups, shows About,
# and Help opens Brisvel.chm in the platform's viewer ("Brisvel Help").
#   cmake -DBIN=build/bin -DDEMO=examples/demo -DWORK=dir -DWINE_RUN= -DPREFIX= -P help_from_editor.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/program ${WORK}/project ${WORK}/shots)
file(GLOB dlls ${BIN}/*.dll)
file(COPY ${BIN}/Brisvel.exe ${BIN}/Brisvel.chm ${dlls} DESTINATION ${WORK}/program)
file(GLOB demo_files ${DEMO}/*)
file(COPY ${demo_files} DESTINATION ${WORK}/project)

function(winpath path out)
  string(REPLACE "/" "\\" p "Z:${path}")
  set(${out} "${p}" PARENT_SCOPE)
endfunction()
winpath(${WORK}/shots shots)
winpath(${WORK}/program/Brisvel.exe program)
winpath(${WORK}/project/Demo.bvp project)
execute_process(COMMAND ${WINE_RUN} --prefix ${PREFIX} ${BIN}/help_shots.exe ${shots} ${program} ${project}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 240)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help_shots ended with status ${rc} (3: Help opened no viewer)")
endif()
foreach(picture editor toolbar pane_menuitems pane_bitmaps pane_preview pane_settings pane_schemes pane_output
                menu_file menu_edit menu_view about help_viewer)
  if(NOT EXISTS ${WORK}/shots/${picture}.bmp)
    message(SEND_ERROR "no ${picture}.bmp")
  endif()
endforeach()
