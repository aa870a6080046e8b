# Input the runner refuses before the run starts: each case must exit 2 with its message on
# stderr, and leave the save file as it was.
# -DRUNNER=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save ${WORK}/folder)
set(saved "{\"totalldoller\": {\"type\": \"int\", \"value\": 5}}")
file(WRITE ${WORK}/save/save.json "${saved}")

function(script name text)
  file(WRITE ${WORK}/${name}.script "${text}")
endfunction()
script(wait_huge "wait 1.6e17\n")
script(hold_huge "tap 540 960\nhold 540 960 1.6e17\n")
script(frames_huge "frames 86400001\n")
script(empty "")
string(REPEAT "x" 1000000 long_word)
script(long_line "wait 1\n${long_word}\n")

# The runner with ARGN must exit 2 and say `message`.
function(refused message)
  execute_process(COMMAND ${RUNNER} --save-dir ${WORK}/save ${ARGN}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 2)
    message(SEND_ERROR "${ARGN}: exit status ${rc}, not 2")
  endif()
  string(FIND "${err}" "${message}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${ARGN}: the message lacks \"${message}\": ${err}")
  endif()
  string(LENGTH "${err}" length)
  if(length GREATER 400)
    message(SEND_ERROR "${ARGN}: a message of ${length} bytes")
  endif()
  file(READ ${WORK}/save/save.json now)
  if(NOT now STREQUAL saved)
    message(SEND_ERROR "${ARGN}: the save file was touched: ${now}")
  endif()
endfunction()

refused("--seconds must be at most 86400" --seconds 1e6)
refused("--seconds must be at most 86400" --seconds 1e30)
refused("--fps must be at most 1000" --fps 1001)
refused("line 1: seconds must be at most 86400" --script ${WORK}/wait_huge.script)
refused("line 2: seconds must be at most 86400" --script ${WORK}/hold_huge.script)
refused("line 1: frame count must be at most 86400000" --script ${WORK}/frames_huge.script)
refused("cannot read the script ${WORK}/folder" --script ${WORK}/folder)
refused("cannot read the script ${WORK}/missing.script" --script ${WORK}/missing.script)
# A read error at the first byte: the script is not empty, it is unreadable.
refused("cannot read the script /proc/self/mem" --script /proc/self/mem)
refused("cannot write the state file ${WORK}/folder"
        --script ${WORK}/empty.script --state ${WORK}/folder)
refused("cannot write the state file ${WORK}/missing/state.json"
        --script ${WORK}/empty.script --state ${WORK}/missing/state.json)
refused("line 2: unknown command \"xxxxxxxxxx" --script ${WORK}/long_line.script)

# --help: a line for each option and each script line.
execute_process(COMMAND ${RUNNER} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "--help exited with ${rc}")
endif()
foreach(entry --save-dir --script --seconds --lang --seed --fps --log --android-log --state
              --help --version wait frames tap hold click key type pause resume restart lang
              "android flag" "android auto" "android send" "android call")
  string(FIND "${help}" "\n  ${entry} " at)
  if(at EQUAL -1)
    message(SEND_ERROR "--help explains no \"${entry}\":\n${help}")
  endif()
endforeach()
