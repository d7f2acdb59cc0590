# Checks that the libraries of src/ define no symbol outside the program's namespaces: every
# defined external symbol is qurel::..., or one of the few that C++ or Qt place at global scope.
# Run: cmake -DNM=<nm> -DARCHIVES=<a.a|b.a|...> -P check_symbols.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT NM OR NOT ARCHIVES)
  message(FATAL_ERROR "pass -DNM=<nm> -DARCHIVES=<archives separated by |>")
endif()

# What a symbol's name may start with, after the prefixes the compiler adds (vtable for ...).
set(allowed "^(qurel::|main$|qInitResources_|qCleanupResources_|qt_version_tag|__odr_asan)")
# Names the compiler makes for a type or routine: the name after the prefix is what counts.
set(prefixes "^(vtable for |typeinfo for |typeinfo name for |VTT for |guard variable for |non-virtual thunk to |virtual thunk to |covariant return thunk to |construction vtable for |TLS init function for |TLS wrapper function for )")
# Global code that other libraries emit weakly (templates and inline routines of std and Qt)
# is fine; a weak symbol is ours when it is a plain global name or a member of a global class
# that is not std's, Qt's or the compiler's.
set(foreign_scope "^(std|__gnu_cxx|__cxxabiv1|QtPrivate|QtMetaContainerPrivate|QtMetaTypePrivate|QtGlobalStatic|QtConcurrent|Qt|QTest|Q[A-Za-z0-9_]*|q[A-Za-z0-9_]*)::")

string(REPLACE "|" ";" archives "${ARCHIVES}")
set(faults 0)
set(listing "")
foreach(archive IN LISTS archives)
  execute_process(COMMAND ${NM} -C --defined-only -g ${archive} OUTPUT_VARIABLE out
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND listing "\n  ${NM} failed on ${archive}: ${err}")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  # Square brackets and semicolons would upset CMake's lists; they matter to no rule here.
  string(REPLACE ";" "," out "${out}")
  string(REPLACE "[" "(" out "${out}")
  string(REPLACE "]" ")" out "${out}")
  string(REPLACE "\n" ";" lines "${out}")
  get_filename_component(lib ${archive} NAME)
  set(object "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(.*\\.o):$")
      set(object ${CMAKE_MATCH_1})
      continue()
    endif()
    if(NOT line MATCHES "^[0-9a-f]* *([A-Za-z]) (.*)$")
      continue()
    endif()
    set(type ${CMAKE_MATCH_1})
    string(REGEX REPLACE "${prefixes}" "" name "${CMAKE_MATCH_2}")
    if(name MATCHES "${allowed}")
      continue()
    endif()
    if(type MATCHES "^[WVu]$")
      if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\(|::|$)" OR name MATCHES "${foreign_scope}")
        continue()
      endif()
      # Qt's own names (its swap() of its shared types, its templates that nm cannot spell),
      # the compiler's reserved ones, and a template's deduced return type.
      if(name MATCHES "^(Q|q|__|decltype\\(|swap\\(Q|_ZN[0-9]+Q)")
        continue()
      endif()
    endif()
    string(APPEND listing "\n  ${lib}(${object}): ${name}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} symbols defined outside the qurel namespaces:${listing}")
endif()
list(LENGTH archives count)
message(STATUS "${count} libraries: every defined symbol is in a qurel namespace")
