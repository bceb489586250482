# Starts a program with no graphical session at all and expects one line, in Russian and
# English, saying that it needs one, and status 1 (not a crash):
#   cmake -DPROGRAM=<executable> -P without_graphical_session.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(name "${PROGRAM}" NAME)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
        ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
set(expected "${name}: нужен графический сеанс (X11 или Wayland) / needs a graphical session (X11 or Wayland)\n")
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "${name} ended with \"${status}\", not 1; it wrote: ${errors}")
endif()
if(NOT errors STREQUAL expected OR NOT output STREQUAL "")
    message(FATAL_ERROR "${name} wrote \"${output}\" and on standard error \"${errors}\"")
endif()
