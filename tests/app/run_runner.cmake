# Runs the built scrapyard in a fresh save folder and checks what it leaves behind.
# -DRUNNER=... -DDATA=... -DWORK=... -DCASE=<one of the cases below>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The runner on the save folder with the log and the state file, and ARGN; it must exit 0.
function(play)
  execute_process(COMMAND ${RUNNER} --save-dir ${WORK}/save --log ${WORK}/log.txt
                          --state ${WORK}/state.json ${ARGN}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scrapyard ${ARGN} exited with ${rc}")
  endif()
endfunction()

function(expect_no_errors)
  file(STRINGS ${WORK}/log.txt errors REGEX "^error:")
  if(errors)
    message(FATAL_ERROR "errors in the log: ${errors}")
  endif()
endfunction()

# The file in WORK must hold `text` as it stands (in the state file: floats as the save file
# writes them).
function(expect_text file text)
  file(READ ${WORK}/${file} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks ${text}:\n${content}")
  endif()
endfunction()

# The state file's member at the JSON path ARGN must read `expected` (CMake reads true as ON).
function(expect_state expected)
  file(READ ${WORK}/state.json state)
  string(JSON value GET "${state}" ${ARGN})
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "state ${ARGN} is \"${value}\", not \"${expected}\":\n${state}")
  endif()
endfunction()

if(CASE STREQUAL "two_hits")
  play(--script ${DATA}/two_hits.script)
  expect_state(60 coins)
  expect_state(60 save totalldoller)
  file(READ ${WORK}/save/save.json save)
  string(JSON on_disk GET "${save}" totalldoller value)
  if(NOT on_disk EQUAL 60)
    message(FATAL_ERROR "save.json holds ${on_disk} coins")
  endif()
  expect_no_errors()
elseif(CASE STREQUAL "android")
  play(--script ${DATA}/android.script --android-log ${WORK}/android.txt)
  foreach(expected
      "log: Tandril LoginSuccess=================================QLXSDK===============================调用成功\nlog: 账号为::::abc\n"
      "log: msg::::::::::下载{\"data\":[{\"fileUrl\":\"u\"}]}\n"
      "error: ZibReceive on ZibReceive: "
      "log: msg::::::::::存档{\"userId\":\""
      "\"gameArchive\":\"你真棒!\"")
    expect_text(log.txt "${expected}")
  endforeach()
  file(READ ${WORK}/android.txt requests)
  if(NOT requests MATCHES "flag getIntersFlag false")
    message(FATAL_ERROR "the Android log lacks the flag query:\n${requests}")
  endif()
elseif(CASE STREQUAL "pay")
  # From the game's menu to the payment example and back, paid once.
  play(--script ${DATA}/pay.script)
  expect_state(main scene)
  expect_text(log.txt "log: 支付成功\n")
  expect_no_errors()
  # Staying in the example, the state file shows its label.
  play(--script ${DATA}/pay_label.script)
  expect_state(ExamplePay scene)
  expect_state(1 pay)
  expect_no_errors()
elseif(CASE STREQUAL "buy_car")
  file(MAKE_DIRECTORY ${WORK}/save)
  file(WRITE ${WORK}/save/save.json "{\"totalldoller\": {\"type\": \"int\", \"value\": 4000}}")
  play(--script ${DATA}/buy_car.script)
  expect_state(ON save car_2_unlocked)
  expect_state(2 save carindex)
  expect_state(car2 car name)
  expect_text(state.json "\"extradamage\": 0.2\n")
  expect_text(state.json "\"extra_damage\": 0.2,\n")
  # 4000 - 4000, then one hammer: 30 with the bonus of 0.2.
  expect_state(36 coins)
  expect_no_errors()
elseif(CASE STREQUAL "demo_earns")
  # By two minutes the demo throws the melon, which a tap on its way breaks; the third minute
  # of the same demo (the demo is the same whatever its length) must still earn.
  play(--seconds 120)
  expect_state(MELON slots 0)
  file(READ ${WORK}/state.json state)
  string(JSON before GET "${state}" save totalldoller)
  file(REMOVE_RECURSE ${WORK}/save)
  play(--seconds 180)
  expect_no_errors()
  file(READ ${WORK}/state.json state)
  string(JSON after GET "${state}" save totalldoller)
  if(NOT after GREATER before)
    message(FATAL_ERROR "the demo's third minute earned nothing: ${before} coins, then ${after}")
  endif()
elseif(CASE STREQUAL "bad_line")
  file(MAKE_DIRECTORY ${WORK}/save)
  file(WRITE ${WORK}/save/save.json "{\"totalldoller\": {\"type\": \"int\", \"value\": 5}}")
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
elseif(CASE STREQUAL "long_names")
  # Names the run cannot find, a megabyte long: each is quoted cut, on stderr and in the log.
  string(REPEAT "B" 1000000 long)
  string(REPEAT "B" 60 cut)
  set(lines "click ${long}" "type ${long} x" "android call ${long}")
  set(said "warning: click \"${cut}\"... (1000000 bytes): no object of that name"
           "warning: type \"${cut}\"... (1000000 bytes): no object of that name"
           "error: message ${cut}... (1000000 bytes): no component of \"ZibReceive\" has that")
  foreach(line expected IN ZIP_LISTS lines said)
    file(WRITE ${WORK}/long.script "frames 1\n${line}\nframes 1\n")
    execute_process(COMMAND ${RUNNER} --save-dir ${WORK}/save --log ${WORK}/log.txt
                            --script ${WORK}/long.script
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${expected}: exit status ${rc}")
    endif()
    file(READ ${WORK}/log.txt log)
    foreach(text IN ITEMS "${err}" "${log}")
      string(FIND "${text}" "${expected}" at)
      string(LENGTH "${text}" length)
      if(at EQUAL -1 OR length GREATER 2000)
        message(FATAL_ERROR "expected \"${expected}\" in a short text, got ${length} bytes")
      endif()
    endforeach()
  endforeach()
endif()
