# Headless runs and the tests must not be able to reach a window, GL, sound or interface-drawing
# library. Three checks:
#  - BINARIES (the layer libraries and the test program) refer to no such function;
#  - PROGRAMS (the game binary and the test program) need no such library, directly or through
#    another (ldd lists everything the loader would load);
#  - GAME run headless through SCRIPT loads none, nor the front-end module (LD_DEBUG=files names every
#    file the loader opens, dlopen() included).
# MODULE, when given (front-end builds), is the control: ldd must find SDL there, so the pattern is
# known to match what ldd prints.
set(window_libraries "(libSDL2|libSDL2_mixer|libGL|libEGL|libOpenGL|libGLX|libGLdispatch|longshot-frontend)[^ \n]*")

foreach(binary ${BINARIES})
  execute_process(COMMAND nm -C -u ${binary} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm could not read ${binary}")
  endif()
  string(REGEX MATCHALL "[^\n]*(SDL_|Mix_|glX|ImGui|ImGui_Impl| gl[A-Z])[^\n]*" found "${symbols}")
  if(found)
    message(FATAL_ERROR "${binary} refers to window or sound calls:\n${found}")
  endif()
endforeach()

foreach(program ${PROGRAMS})
  execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT libs MATCHES "libc\\.so")
    message(FATAL_ERROR "ldd could not list the libraries of ${program}:\n${libs}")
  endif()
  string(REGEX MATCHALL "${window_libraries}" found "${libs}")
  if(found)
    message(FATAL_ERROR "${program} loads window or sound libraries: ${found}")
  endif()
endforeach()

if(MODULE)
  execute_process(COMMAND ldd ${MODULE} OUTPUT_VARIABLE libs)
  if(NOT libs MATCHES "libSDL2-2\\.0\\.so")
    message(FATAL_ERROR "the control failed: ldd finds no SDL in ${MODULE}:\n${libs}")
  endif()
endif()

if(GAME)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files
                          ${GAME} --headless --data-dir ${WORK}/data --script ${SCRIPT}
                  RESULT_VARIABLE rc ERROR_VARIABLE loader OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the headless run of ${SCRIPT} exited ${rc}:\n${loader}")
  endif()
  string(REGEX MATCHALL "file=[^ \n]*" opened "${loader}")
  if(NOT opened MATCHES "libsqlite3")
    message(FATAL_ERROR "LD_DEBUG=files named no library the game needs; the check would prove nothing:\n${loader}")
  endif()
  string(REGEX MATCHALL "file=${window_libraries}" found "${opened}")
  if(found)
    message(FATAL_ERROR "the headless game loaded window or sound libraries: ${found}")
  endif()
  list(REMOVE_DUPLICATES opened)
  list(LENGTH opened count)
  message(STATUS "the headless game loaded ${count} libraries, none of them for a window or sound")
endif()
message(STATUS "no window, GL or sound calls or libraries in ${BINARIES} ${PROGRAMS}")
