# Runs the built scrapyard on a script with one result message nested far beyond the bridge's
# limit: the run must end normally with one short error line, read the next message, and keep
# the coins earned before it. -DRUNNER=... -DDATA=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

string(REPEAT "[" 50000 open)
string(REPEAT "]" 50000 close)
file(READ ${DATA}/deep_message.script script)
string(REPLACE "@NESTED@" "${open}1${close}" script "${script}")
file(WRITE ${WORK}/deep_message.script "${script}")

execute_process(COMMAND ${RUNNER} --save-dir ${WORK}/save --script ${WORK}/deep_message.script
                        --log ${WORK}/log.txt --state ${WORK}/state.json
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scrapyard exited with ${rc}")
endif()

file(STRINGS ${WORK}/log.txt errors REGEX "^error:")
list(LENGTH errors count)
if(NOT count EQUAL 1 OR NOT errors STREQUAL
                        "error: ZibReceive on ZibReceive: JSON nested deeper than 256 levels")
  message(FATAL_ERROR "expected one error line on the nesting, got ${count}: ${errors}")
endif()
file(READ ${WORK}/log.txt log)
string(FIND "${log}" "log: 账号为::::abc\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the message after the deep one was not read:\n${log}")
endif()

file(READ ${WORK}/state.json state)
string(JSON coins GET "${state}" coins)
file(READ ${WORK}/save/save.json save)
string(JSON on_disk GET "${save}" totalldoller value)
if(NOT coins STREQUAL "60" OR NOT on_disk EQUAL 60)
  message(FATAL_ERROR "expected 60 coins shown and saved, got \"${coins}\" and ${on_disk}")
endif()
