# Runs the bench briefly and checks that it gives a line for every figure, each measured or saying why not.
execute_process(COMMAND ${BENCH} --quick OUTPUT_VARIABLE table ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "bench failed: ${log}")
endif()
foreach(figure "start to first frame" "tap on a level to its start screen" "99th percentile" "slowest"
               "a still room" "peak memory" "levels opened and left" "on disk" "first ./play"
               "editing one drawing")
    string(FIND "${table}" "${figure}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "bench gave no line for ${figure}:\n${table}")
    endif()
endforeach()
string(FIND "${table}" "cannot be measured" failed)
if(NOT failed EQUAL -1)
    message(FATAL_ERROR "bench could not measure a figure:\n${table}")
endif()
