# Runs the built scrapyard in a fresh save folder and checks what it leaves behind.
# -DRUNNER=... -DDATA=... -DWORK=... -DCASE=two_hits|bad_line
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

if(CASE STREQUAL "two_hits")
  execute_process(COMMAND ${RUNNER} --save-dir ${WORK}/save --script ${DATA}/two_hits.script
                          --log ${WORK}/log.txt --state ${WORK}/state.json
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scrapyard exited with ${rc}")
  endif()
  file(READ ${WORK}/state.json state)
  string(JSON coins GET "${state}" coins)
  string(JSON saved GET "${state}" save totalldoller)
  if(NOT coins STREQUAL "60" OR NOT saved EQUAL 60)
    message(FATAL_ERROR "expected 60 coins shown and saved, got \"${coins}\" and ${saved}")
  endif()
  file(READ ${WORK}/save/save.json save)
  string(JSON on_disk GET "${save}" totalldoller value)
  if(NOT on_disk EQUAL 60)
    message(FATAL_ERROR "save.json holds ${on_disk} coins")
  endif()
  file(STRINGS ${WORK}/log.txt errors REGEX "^error:")
  if(errors)
    message(FATAL_ERROR "errors in the log: ${errors}")
  endif()
elseif(CASE STREQUAL "android")
  execute_process(COMMAND ${RUNNER} --save-dir ${WORK}/save --script ${DATA}/android.script
                          --log ${WORK}/log.txt --android-log ${WORK}/android.txt
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scrapyard exited with ${rc}")
  endif()
  file(READ ${WORK}/log.txt log)
  foreach(expected
      "log: Tandril LoginSuccess=================================QLXSDK===============================调用成功\nlog: 账号为::::abc\n"
      "log: msg::::::::::下载{\"data\":[{\"fileUrl\":\"u\"}]}\n"
      "error: ZibReceive on ZibReceive: "
      "log: msg::::::::::存档{\"userId\":\""
      "\"gameArchive\":\"你真棒!\"")
    string(FIND "${log}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the log lacks ${expected}:\n${log}")
    endif()
  endforeach()
  file(READ ${WORK}/android.txt requests)
  if(NOT requests MATCHES "flag getIntersFlag false")
    message(FATAL_ERROR "the Android log lacks the flag query:\n${requests}")
  endif()
elseif(CASE STREQUAL "bad_line")
  file(MAKE_DIRECTORY ${WORK}/save)
  file(WRITE ${WORK}/save/save.json "{\"totalldoller\": {\"type\": \"int\", \"value\": 5}}")
  file(TIMESTAMP ${WORK}/save/save.json before "%s")
  execute_process(COMMAND ${RUNNER} --save-dir ${WORK}/save --script ${DATA}/bad_line.script
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "expected exit status 2, got ${rc}")
  endif()
  if(NOT err MATCHES "line 2")
    message(FATAL_ERROR "the message does not name line 2: ${err}")
  endif()
  file(READ ${WORK}/save/save.json after)
  if(NOT after STREQUAL "{\"totalldoller\": {\"type\": \"int\", \"value\": 5}}")
    message(FATAL_ERROR "the save file was touched: ${after}")
  endif()
  execute_process(COMMAND ${RUNNER} --save-dir ${WORK}/save --seconds x RESULT_VARIABLE rc
                  ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "a bad option gave ${rc}, not 2")
  endif()
endif()
