# Runs one automation script against a fresh data folder.
# A script may hold "# runs: N" to run N times on the same data folder (to check what persists),
# and "# run K:" sections to be given to run K only.
# "# data-dir: unwritable" puts the data folder under a regular file; "# data-dir: corrupt" starts
# with a save file that is not a store.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} body)
set(runs 1)
if(body MATCHES "# runs: ([0-9]+)")
  set(runs ${CMAKE_MATCH_1})
endif()
set(data ${WORK}/data)
if(body MATCHES "# data-dir: unwritable")
  file(WRITE ${WORK}/blocker "a file where a folder should be")
  set(data ${WORK}/blocker/data)
elseif(body MATCHES "# data-dir: corrupt")
  file(MAKE_DIRECTORY ${data})
  file(WRITE ${data}/save.db "this is not a database, just some text that happens to sit here")
endif()
foreach(run RANGE 1 ${runs})
  execute_process(
    COMMAND ${GAME} --headless --data-dir ${data} --script ${SCRIPT} --run ${run}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${SCRIPT} run ${run} exited ${rc}")
  endif()
endforeach()
