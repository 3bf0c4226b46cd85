# A scheme made, edited, shown and built with brisvel-cli alone, then seen in
# the demo application's popups. In a fresh folder of the build tree:
#   1. brisvel-cli new Blue on a copy of the demo's own script (so the command
#      ids given to set are the demo's) with the demo's strip;
#   2. set: style 3, a horizontal gradient, colours as #RRGGBB and one as a
#      system colour's name, images for New and Save;
#   3. show, its options given back to set on a fresh scheme: the same bytes;
#   4. a second project "My Demo" (a blank in its name), set and built;
#   5. the demo built with both output scripts (build_demo.cmake), then run by
#      e2e_driver, which opens File by keyboard and checks the popup's pixels
#      against the values given to set, and that "My Demo" is in demo.exe.
# Screenshots stay in WORK/shots.
#
#   cmake -DWINE_RUN=... -DPREFIX=... -DDRIVER=... -DCLI=... -DDEMO_OBJECTS=a;b;...
#         -DCXX=... -DWINDRES=... -DBVRUN_IMPORT=... -DBVRUN_DLL=... -DSOURCE=... -DWORK=... -P run_cli_scheme.cmake
foreach(var WINE_RUN PREFIX DRIVER CLI DEMO_OBJECTS CXX WINDRES BVRUN_IMPORT BVRUN_DLL SOURCE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_cli_scheme.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/input ${WORK}/project ${WORK}/shots ${WORK}/demo)
set(demo_source ${SOURCE}/examples/demo)
file(COPY ${demo_source}/demo.rc ${demo_source}/resource.h ${demo_source}/menu.bmp DESTINATION ${WORK}/input)

# Runs brisvel-cli.exe under Wine in WORK; fails the test unless it exits 0.
# The standard output is left in the variable cli_out.
function(cli)
  execute_process(COMMAND ${WINE_RUN} --prefix ${PREFIX} ${CLI} ${ARGN}
                  WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  string(REPLACE ";" " " shown "${ARGN}")
  message(STATUS "brisvel-cli ${shown}\n${out}${err}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "brisvel-cli ${shown} exited with ${result}: ${err}")
  endif()
  set(cli_out "${out}" PARENT_SCOPE)
endfunction()

function(expect_in file text)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} does not hold '${text}'")
  endif()
endfunction()

# #RRGGBB as the scheme stores it (0x00BBGGRR), in decimal.
function(colour_value hex out)
  string(SUBSTRING ${hex} 1 2 r)
  string(SUBSTRING ${hex} 3 2 g)
  string(SUBSTRING ${hex} 5 2 b)
  math(EXPR value "0x${b} * 65536 + 0x${g} * 256 + 0x${r}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# The values given to set, and what the popup must show for them.
set(style 3)
set(selection_start COLOR_INFOBK)  # a system colour: index 24, stored as 0x01000001 + 24
math(EXPR selection_start_value "0x01000001 + 24")
set(selection_end "#2060C0")
set(selection_frame "#C02020")
set(column_frame "#208020")
set(new_images 1,2,1,1)  # IDM_NEW: image 1, image 2 when selected
set(save_images 3,3,3,3)  # IDM_SAVE

# 1. and 2.: the project Blue, and its scheme edited.
cli(new Blue --folder project --script input/demo.rc --strip input/menu.bmp)
cli(set project/Blue.bvs --style ${style} --fill horizontal
    --color menu-selected=${selection_start} --color menu-selected2=${selection_end}
    --color frame=${selection_frame} --color image-frame=${column_frame}
    --color "image-back-selected=#FFF0C0" --color "image-back-selected2=#FFF0C0"
    --item 40001=${new_images} --item 40003=${save_images})

# 3. show's options, given back to set on a scheme fresh from new, make Blue's
#    scheme file byte for byte.
cli(new Fresh --folder project --script input/demo.rc --strip input/menu.bmp)
cli(show project/Blue.bvs)
string(REPLACE "\r" "" shown "${cli_out}")
string(REPLACE "\n" ";" shown_lines "${shown}")
set(options "")
foreach(line IN LISTS shown_lines)
  if(line MATCHES "^  (--[a-z-]+) ([^ ]+)")
    list(APPEND options ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
list(LENGTH options option_words)
if(option_words LESS 34)
  message(FATAL_ERROR "show printed only ${option_words} option words:\n${cli_out}")
endif()
cli(set project/Fresh.bvs ${options})
file(SHA256 ${WORK}/project/Blue.bvs blue_hash)
file(SHA256 ${WORK}/project/Fresh.bvs fresh_hash)
if(NOT blue_hash STREQUAL fresh_hash)
  message(FATAL_ERROR "set with show's options made another scheme file: compare project/Blue.bvs and project/Fresh.bvs")
endif()

# 4. a second project whose name has a blank, then both built.
cli(new "My Demo" --folder project --script input/demo.rc --strip input/menu.bmp)
cli(set "project/My Demo.bvs" --style 5 --fill vertical --item 40002=4,4,4,4)
cli(build project/Blue.bvp)
cli(build "project/My Demo.bvp")
expect_in(${WORK}/project/BlueBV.rc "Blue BVSCHEME {")
expect_in("${WORK}/project/My DemoBV.rc" "\"My Demo\" BVSCHEME {")

# 5. the demo with both output scripts, included from its DemoBV.rc.
file(COPY ${WORK}/project/BlueBV.rc "${WORK}/project/My DemoBV.rc" DESTINATION ${WORK}/demo)
file(WRITE ${WORK}/demo/DemoBV.rc "#include \"BlueBV.rc\"\n#include \"My DemoBV.rc\"\n")
include(${CMAKE_CURRENT_LIST_DIR}/build_demo.cmake)
e2e_build_demo(${WORK}/demo)

colour_value(${selection_end} selection_end_value)
colour_value(${selection_frame} selection_frame_value)
colour_value(${column_frame} column_frame_value)
string(REGEX REPLACE ",.*" "" normal_image ${new_images})
string(REGEX REPLACE "^[0-9]+,([0-9]+),.*" "\\1" selected_image ${new_images})
string(REGEX REPLACE ",.*" "" save_image ${save_images})
file(WRITE ${WORK}/shots/expected.txt
  "columnFrame ${column_frame_value}\nselectionFrame ${selection_frame_value}\n"
  "selectionStart ${selection_start_value}\nselectionEnd ${selection_end_value}\n"
  "imageSelected ${selected_image}\nimageNormal ${normal_image}\nimageSave ${save_image}\nweave 0\n")
# "My Demo": style 5, fill 1 (vertical).
execute_process(
  COMMAND ${WINE_RUN} --prefix ${PREFIX} ${DRIVER} demo demo/demo.exe input/menu.bmp shots/expected.txt shots "My Demo=5,1"
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE demo_result)
if(NOT demo_result EQUAL 0)
  message(FATAL_ERROR "the demo's check failed (${demo_result}); screenshots in ${WORK}/shots")
endif()
message(STATUS "screenshots: ${WORK}/shots")
