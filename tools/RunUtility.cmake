# Runs one conversion in the game's utility mode and fails unless it wrote all its outputs.
# cmake -DGAME=<quorvane> -DDATA_HOME=<folder> -DOUTPUTS=<file>[|<file>...] -P RunUtility.cmake -- <switches...>
#
# A failed conversion ends the program with status 1, and may still leave a partial file behind, so
# both the status and the outputs are checked.
set(arguments)
set(collecting FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(collecting)
        list(APPEND arguments "${CMAKE_ARGV${i}}")
    elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
        set(collecting TRUE)
    endif()
endforeach()

string(REPLACE "|" ";" outputs "${OUTPUTS}")
foreach(output IN LISTS outputs)
    file(REMOVE ${output})
    get_filename_component(folder ${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
endforeach()

file(MAKE_DIRECTORY ${DATA_HOME})
set(ENV{XDG_DATA_HOME} ${DATA_HOME})
# Building must work without a display.
unset(ENV{DISPLAY})
# Input from /dev/null: a failing utility asks for a key, which must not stall the build.
execute_process(COMMAND ${GAME} /utility ${arguments}
    INPUT_FILE /dev/null
    RESULT_VARIABLE result
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log)

set(missing)
foreach(output IN LISTS outputs)
    if(NOT EXISTS ${output})
        list(APPEND missing ${output})
    endif()
endforeach()
if(missing OR NOT result EQUAL 0)
    string(REPLACE ";" " " shown "${arguments}")
    string(REPLACE ";" ", " missing "${missing}")
    message(FATAL_ERROR "quorvane /utility ${shown} (exit status ${result}) did not write: ${missing}\n${log}")
endif()
