# Fails naming every C++ file of the tree that clang-format would change under
# the tree's own .clang-format.
#   cmake -DCLANG_FORMAT=/usr/bin/clang-format -DSOURCE_DIR=... -P check_format.cmake
# The files: every .h and .cpp below the tree's src, tests, bench, fuzz and
# packaging folders (the generated Unicode tables are an .inc and stay out).
cmake_minimum_required(VERSION 3.25)

if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
    message(FATAL_ERROR "no clang-format to check the formatting with (CLANG_FORMAT=${CLANG_FORMAT})")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
if(NOT EXISTS "${SOURCE_DIR}/.clang-format")
    message(FATAL_ERROR "no ${SOURCE_DIR}/.clang-format")
endif()

set(patterns "")
foreach(folder IN ITEMS src tests bench fuzz packaging)
    list(APPEND patterns "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
endforeach()
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" ${patterns})
if(NOT sources)
    message(FATAL_ERROR "no C++ files below ${SOURCE_DIR}")
endif()
list(SORT sources)

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE status
    ERROR_VARIABLE messages)
if(status EQUAL 0)
    list(LENGTH sources count)
    message(STATUS "${count} files follow .clang-format")
    return()
endif()

# clang-format says "FILE:LINE:COLUMN: error: code should be clang-formatted" for each place.
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" places "${messages}")
set(differing "")
foreach(place IN LISTS places)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${place}")
    list(APPEND differing "${file}")
endforeach()
list(REMOVE_DUPLICATES differing)
if(NOT differing)
    message(FATAL_ERROR "${CLANG_FORMAT} failed:\n${messages}")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
list(JOIN differing "\n  " list)
# NOTICE prints the lines as they are (an error's text is wrapped and indented).
message(NOTICE "Files that differ from .clang-format (${version}):\n  ${list}")
message(FATAL_ERROR "the files above are not formatted; clang-format -i FILE formats one")
