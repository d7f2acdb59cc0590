# Checks that no compile command defines a macro whose value holds the checkout's or the build's
# folder: such an object differs from one clone to the next, so the compiler cache never serves
# it to a clone in another folder. Tests find their folders at run time instead.
# Run: cmake -DCOMMANDS=<compile_commands.json> -DROOT=<checkout> -DBUILD=<build folder>
#            -P check_paths.cmake

file(STRINGS "${COMMANDS}" commands REGEX "\"command\": ")
list(LENGTH commands count)
if(count EQUAL 0)
  message(FATAL_ERROR "no compile commands in ${COMMANDS}")
endif()
set(found "")
foreach(command IN LISTS commands)
  string(REGEX MATCHALL "-D[A-Za-z0-9_]+=[^ ]*" definitions "${command}")
  foreach(definition IN LISTS definitions)
    string(FIND "${definition}" "${ROOT}" in_root)
    string(FIND "${definition}" "${BUILD}" in_build)
    if(in_root GREATER -1 OR in_build GREATER -1)
      string(REGEX MATCH "-c [^ \"]+" file "${command}")
      string(REPLACE "\\" "" definition "${definition}")
      list(APPEND found "${file}: ${definition}")
    endif()
  endforeach()
endforeach()
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found "\n" lines)
  message(FATAL_ERROR "macros that hold a folder of this checkout:\n${lines}")
endif()
message(STATUS "${count} compile commands, none with a folder in a macro")
