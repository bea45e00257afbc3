# Fails when the core library, the app library or the test program refers to any window, GL, sound or
# interface-drawing function: headless runs and the tests must not be able to reach one.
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
message(STATUS "no window, GL or sound calls in ${BINARIES}")
