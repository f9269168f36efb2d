# Runs a fuzz target once on every kept input: its seed corpus and the inputs
# that once made it fail. Called by ctest with TARGET and NAME set, and EMULATOR
# when the target is started under one (Wine).
file(GLOB inputs LIST_DIRECTORIES false "${CMAKE_CURRENT_LIST_DIR}/corpus/${NAME}/*"
    "${CMAKE_CURRENT_LIST_DIR}/regressions/${NAME}/*")
if(NOT inputs)
    message(FATAL_ERROR "no kept inputs for ${NAME}")
endif()
list(LENGTH inputs count)
execute_process(COMMAND ${EMULATOR} "${TARGET}" ${inputs} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NAME}: failed on one of ${count} kept inputs (${status})")
endif()
message(STATUS "${NAME}: ${count} kept inputs passed")
