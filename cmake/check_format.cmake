# Checks that every C++ file under the given folders is formatted as .clang-format says.
# Run: cmake -DROOT=<project folder> -DCLANG_FORMAT=<program> -P check_format.cmake
cmake_minimum_required(VERSION 3.21)

if(NOT ROOT OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "pass -DROOT=<project folder> -DCLANG_FORMAT=<program>")
endif()
file(GLOB_RECURSE files ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp
     ${ROOT}/doctools/*.cpp)
list(LENGTH files count)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${out}")
  list(LENGTH lines bad)
  message(FATAL_ERROR "${out}\n${bad} place(s) not formatted; run: clang-format -i on the files named above")
endif()
message(STATUS "Formatting holds in ${count} files")
