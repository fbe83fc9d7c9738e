# Runs `rushlane --scene Sandbox --screenshot OUT --after-frames 5` under Xvfb and checks
# that a real PNG came out.
file(REMOVE ${OUT})
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${RUSHLANE} --scene Sandbox --screenshot ${OUT} --after-frames 5
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rushlane exited with ${rc}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ ${OUT} header LIMIT 8 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG")
endif()
file(SIZE ${OUT} size)
if(size LESS 5000)
  message(FATAL_ERROR "${OUT} is only ${size} bytes: a blank picture?")
endif()
