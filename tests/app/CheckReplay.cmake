# Records a `rushlane sim` run and plays the recording back.
#   SIM       the rushlane binary
#   WORK      a scratch folder for the profile and the replay
#   ARGS      sim options of the recorded run, separated by "|"
#   USED      ON: the run starts from a profile an earlier run (a crash) left behind
#   TAMPER    ON: the recorded throttle is let go before playing, which must be noticed
#   XVFB      xvfb-run: the recording is played in the window (rushlane --replay) under
#             a private X server, not by the headless runner
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" args "${ARGS}")
set(replay ${WORK}/run.rlr)

function(sim out_var expect_rc)
  execute_process(COMMAND ${SIM} sim ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "sim ${ARGN}: exit code ${rc}, expected ${expect_rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${out_var}_err "${err}" PARENT_SCOPE)
endfunction()

if(USED)
  sim(ignored 0 --prefs ${WORK}/profile --until-crash --seed 3)
  list(APPEND args --prefs ${WORK}/profile)
endif()
sim(recorded 0 ${args} --record ${replay})
if(TAMPER)
  file(READ ${replay} text)
  string(REGEX REPLACE "\n\\[([0-9]+),1\\.0," "\n[\\1,0.0," text "${text}")
  file(WRITE ${replay} "${text}")
  sim(played 1 --replay ${replay})
  if(NOT played_err MATCHES "did not end as its recording did")
    message(FATAL_ERROR "a tampered replay was not noticed:\n${played_err}")
  endif()
  return()
endif()
if(XVFB)
  execute_process(COMMAND ${XVFB} -a -s "-screen 0 1280x720x24" ${SIM} --replay ${replay} --uncapped --mute
                  RESULT_VARIABLE rc OUTPUT_VARIABLE played ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the window replay exited with ${rc}\nstdout: ${played}\nstderr: ${err}")
  endif()
else()
  sim(played 0 --replay ${replay})
endif()
# Byte for byte, apart from the time the machine took.
string(REGEX REPLACE "\"wall_ms\":[0-9]+" "" recorded "${recorded}")
string(REGEX REPLACE "\"wall_ms\":[0-9]+" "" played "${played}")
if(NOT recorded STREQUAL played)
  message(FATAL_ERROR "the replay ran differently:\nrecorded ${recorded}\nplayed   ${played}")
endif()
