# Helpers that turn a source folder into a library and a test folder into QtTest executables.

# The layers' libraries are shared: the program and every test program load them from one
# folder of the build, so that no test program carries a copy of the libraries' code and debug
# information (a static link gave each test program all of it: 26 MB on average).
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# qurel_layer(<name> DEPS <libs...> [PARTS <subfolders...>])
# Every .cpp and .h in src/<name>, and in the subfolders named as its parts, becomes the shared
# library qurel_<name> (other subfolders, such as widgets/, are libraries of their own).
function(qurel_layer name)
  cmake_parse_arguments(L "" "" "DEPS;PARTS" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(part IN LISTS L_PARTS)
    list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${part})
  endforeach()
  set(srcs)
  foreach(folder IN LISTS folders)
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND srcs ${found})
  endforeach()
  add_library(qurel_${name} SHARED ${srcs})
  target_include_directories(qurel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qurel_${name} PUBLIC ${L_DEPS})
  qurel_lto_objects(qurel_${name})
  set_property(GLOBAL APPEND PROPERTY QUREL_LIBRARIES qurel_${name})
endfunction()

# How long a test program may run, in seconds (a sanitizer's build under load takes longer).
set(QUREL_TEST_TIMEOUT 300 CACHE STRING "Seconds a test program may run")

# One time-out binds every test CTest runs, the suite's: add_test gives each test it as it is
# added, wherever that is (a test added any other way would have none, which the CTest
# one_time_out names), and QtTest's own bound on a test function lies beyond it (the test
# support library sets it, support/one_time_out.cpp).
function(add_test)
  _add_test(${ARGV})
  if(ARGV0 STREQUAL "NAME")
    set(name ${ARGV1})
  else()
    set(name ${ARGV0})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${QUREL_TEST_TIMEOUT})
endfunction()

# qurel_tests(<libs...>)
# Each tst_*.cpp in the current folder is one test executable run by CTest (headless);
# each bench_*.cpp is a benchmark executable, built but run by hand.
function(qurel_tests)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
  foreach(src IN LISTS tests benches)
    get_filename_component(exe ${src} NAME_WE)
    add_executable(${exe} ${src})
    target_link_libraries(${exe} PRIVATE ${ARGN} qurel_testsupport Qt6::Test)
    if(src IN_LIST tests)
      # The tests' own code needs no optimisation and little debug information (a third of
      # the build's time, halved); what they test is built as the program is.
      target_compile_options(${exe} PRIVATE -O0 -g1)
      add_test(NAME ${exe} COMMAND ${exe})
      set_tests_properties(${exe} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endforeach()
endfunction()
