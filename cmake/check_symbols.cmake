# Checks that the libraries of src/ define no symbol outside the program's namespaces: every
# defined external symbol is qurel::..., or one of the few that C++ or Qt place at global scope.
# Run: cmake -DNM=<nm> -DARCHIVES=<a.a|b.a|...> -DQT_HEADERS=<dir|dir...> [-DCXXFILT=<c++filt>]
#            -P check_symbols.cmake
#
# Who owns a symbol is read from its mangled name: the first name of its scope (the class or
# namespace, or the routine itself at global scope), after what the compiler puts in front of
# it (vtable, typeinfo, guard variable, thunk, local entity). Allowed at global scope:
# - strong or weak: main(), the resource routines rcc writes (qInitResources_*,
#   qCleanupResources_*), Qt's version tag and the sanitizer's globals (__odr_asan*);
# - weak only (emitted by every object that uses them): the templates and inline routines of
#   std, the compiler's reserved names (__*, _Upper*, DW.ref.*) and its typeinfo of function,
#   array and built-in types, and Qt's: a name in Qt's style (QName, Qt*, qName, qt_*, q_*,
#   q*_cast) that Qt's headers under QT_HEADERS spell.
#   What Qt's macros place at global scope for our types is Qt's too (QMetaTypeId<...> of
#   Q_DECLARE_METATYPE), but a routine written at global scope for our types is ours:
#   an unscoped routine that is no template instantiation and takes a qurel:: type, a global
#   operator or swap() on a qurel:: type, and a literal operator at global scope (Qt keeps its
#   own in namespaces).

cmake_minimum_required(VERSION 3.21)

if(NOT NM OR NOT ARCHIVES OR NOT QT_HEADERS)
  message(FATAL_ERROR "pass -DNM=<nm>, -DARCHIVES=<archives> and -DQT_HEADERS=<folders>, "
                      "lists separated by |")
endif()

set(allowed "^(main$|qInitResources_|qCleanupResources_|qt_version_tag|__odr_asan)")
set(reserved "^(__|_[A-Z]|DW\\.ref\\.)")
set(foreign "^(std|__gnu_cxx|__cxxabiv1)$")
set(qt_style "^(Q[A-Z][A-Za-z0-9_]*|Qt[A-Za-z0-9_]*|q[A-Z][A-Za-z0-9_]*|qt_[A-Za-z0-9_]+|q_[A-Za-z0-9_]+|q[a-z]*_cast)$")
# What the compiler puts in front of a name: vtable, VTT, typeinfo and its name, TLS init and
# wrapper, guard variable, reference temporary, thunks with one or two call offsets.
set(call_offset "(hn?[0-9]+_|vn?[0-9]+_n?[0-9]+_)")
set(special "^(T[VTIS]|T[HW]|G[VR]|T${call_offset}|Tc${call_offset}${call_offset}|TC)")

# Sets <out> to the owner of a mangled or plain symbol: qurel, std, a class or routine name,
# "operator" for a global operator; <unscoped_routine> to true for a global routine that is
# not a template instantiation.
function(symbol_owner symbol out unscoped_routine)
  set(${unscoped_routine} FALSE PARENT_SCOPE)
  if(NOT symbol MATCHES "^_Z(.*)$")
    set(${out} "${symbol}" PARENT_SCOPE)
    return()
  endif()
  set(s "${CMAKE_MATCH_1}")
  set(is_type FALSE)
  if(s MATCHES "${special}")
    if(s MATCHES "^(T[VTIS]|TC)")
      set(is_type TRUE)
    endif()
    string(REGEX REPLACE "${special}" "" s "${s}")
  endif()
  # A local entity belongs to its enclosing routine; a type may be a pointer or reference.
  string(REGEX REPLACE "^Z+" "" s "${s}")
  if(is_type)
    string(REGEX REPLACE "^[PRKVO]+" "" s "${s}")
    # A function, array or member-pointer type, or a built-in one: the compiler's.
    if(NOT s MATCHES "^[N0-9S]")
      set(${out} "__type" PARENT_SCOPE)
      return()
    endif()
  endif()
  set(nested FALSE)
  if(s MATCHES "^N[rVK]*[RO]?(.*)$")
    set(nested TRUE)
    set(s "${CMAKE_MATCH_1}")
  endif()
  string(REGEX REPLACE "^L" "" s "${s}")
  if(s MATCHES "^(St|S[absiod])")
    set(${out} std PARENT_SCOPE)
  elseif(s MATCHES "^([0-9]+)(.*)$")
    string(SUBSTRING "${CMAKE_MATCH_2}" 0 ${CMAKE_MATCH_1} name)
    string(LENGTH "${name}" length)
    string(SUBSTRING "${CMAKE_MATCH_2}" ${length} -1 rest)
    set(${out} "${name}" PARENT_SCOPE)
    if(NOT nested AND NOT is_type AND NOT rest MATCHES "^I")
      set(${unscoped_routine} TRUE PARENT_SCOPE)
    endif()
  elseif(s MATCHES "^li([0-9]+)(.*)$" AND NOT nested)
    string(SUBSTRING "${CMAKE_MATCH_2}" 0 ${CMAKE_MATCH_1} suffix)
    set(${out} "${suffix}" PARENT_SCOPE) # a literal operator at global scope: its suffix
  elseif(s MATCHES "^[a-z]" AND NOT nested)
    set(${out} operator PARENT_SCOPE) # an operator's code, or a built-in type's letter
  else()
    set(${out} "?${s}" PARENT_SCOPE) # an unnamed or unknown form: never passes
  endif()
endfunction()

string(REPLACE "|" ";" archives "${ARCHIVES}")
string(REPLACE "|" ";" qt_headers "${QT_HEADERS}")

# Pass 1: every defined external symbol of every archive, as "type mangled-name library(object)".
set(symbols "")
set(faults 0)
set(listing "")
foreach(archive IN LISTS archives)
  execute_process(COMMAND ${NM} --defined-only -g ${archive} OUTPUT_VARIABLE out
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND listing "\n  ${NM} failed on ${archive}: ${err}")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  # Mangled names hold no semicolons or brackets; a plain name could.
  string(REPLACE ";" "," out "${out}")
  string(REPLACE "[" "(" out "${out}")
  string(REPLACE "]" ")" out "${out}")
  string(REPLACE "\n" ";" lines "${out}")
  get_filename_component(lib ${archive} NAME)
  set(object "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(.*\\.o):$")
      set(object ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[0-9a-f]* *([A-Za-z]) ([^ ]+)$")
      set(entry "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${lib}(${object})")
      # The program's own namespaces, the bulk of the list, need no closer look.
      if(NOT CMAKE_MATCH_2 MATCHES "^_Z(T[VTISHW]|G[VR]|Z)*N?[rVKRO]*5qurel")
        list(APPEND symbols "${entry}")
      endif()
    endif()
  endforeach()
endforeach()

# Pass 2: the owners in Qt's style, looked up in Qt's headers at once.
set(judged "")
set(qt_candidates "")
foreach(entry IN LISTS symbols)
  string(REGEX MATCH "^([A-Za-z]) ([^ ]+) (.*)$" _ "${entry}")
  set(type ${CMAKE_MATCH_1})
  set(symbol ${CMAKE_MATCH_2})
  set(where ${CMAKE_MATCH_3})
  # A weak symbol comes again in every object that uses it: each is read once.
  if(NOT DEFINED "owner_${symbol}")
    symbol_owner("${symbol}" owner unscoped_routine)
    set("owner_${symbol}" "${owner}|${unscoped_routine}")
    if(owner MATCHES "${qt_style}")
      list(APPEND qt_candidates "${owner}")
    endif()
  endif()
  list(APPEND judged "${type}|${symbol}|${where}|${owner_${symbol}}")
endforeach()
set(qt_names "")
if(qt_candidates)
  list(REMOVE_DUPLICATES qt_candidates)
  string(JOIN "\n" patterns ${qt_candidates})
  set(pattern_file "${CMAKE_CURRENT_BINARY_DIR}/check_symbols_qt_names.txt")
  file(WRITE "${pattern_file}" "${patterns}\n")
  execute_process(COMMAND grep -rhowF --include=*.h -f "${pattern_file}" ${qt_headers}
                  OUTPUT_VARIABLE found)
  file(REMOVE "${pattern_file}")
  string(REPLACE "\n" ";" qt_names "${found}")
  list(REMOVE_DUPLICATES qt_names)
endif()

# Pass 3: the verdicts.
foreach(entry IN LISTS judged)
  string(REGEX MATCH "^(.)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${entry}")
  set(type ${CMAKE_MATCH_1})
  set(symbol ${CMAKE_MATCH_2})
  set(where ${CMAKE_MATCH_3})
  set(owner ${CMAKE_MATCH_4})
  set(unscoped_routine ${CMAKE_MATCH_5})
  set(ours_in_it FALSE)
  if(symbol MATCHES "5qurel")
    set(ours_in_it TRUE)
  endif()
  set(fine FALSE)
  if(owner STREQUAL "qurel" OR owner MATCHES "${allowed}")
    set(fine TRUE)
  elseif(type MATCHES "^[WVu]$")
    if(owner MATCHES "${foreign}" OR owner MATCHES "${reserved}")
      set(fine TRUE)
    elseif(owner STREQUAL "operator" OR owner STREQUAL "swap")
      if(NOT ours_in_it)
        set(fine TRUE)
      endif()
    elseif(owner MATCHES "${qt_style}" AND owner IN_LIST qt_names)
      if(NOT (unscoped_routine AND ours_in_it))
        set(fine TRUE)
      endif()
    endif()
  endif()
  if(NOT fine)
    set(shown "${symbol}")
    if(CXXFILT)
      execute_process(COMMAND ${CXXFILT} "${symbol}" OUTPUT_VARIABLE shown
                      OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    string(APPEND listing "\n  ${where}: ${shown}")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} symbols defined outside the qurel namespaces:${listing}")
endif()
list(LENGTH archives count)
message(STATUS "${count} libraries: every defined symbol is in a qurel namespace")
