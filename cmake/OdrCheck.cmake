# The one-definition-rule check. The libraries of src/ are compiled once, into objects that hold
# both machine code (which the libraries are linked from as usual) and GCC's intermediate form;
# a program of the check links every object of them with link-time optimisation, where GCC
# compares every type defined in more than one translation unit and fails on one defined twice
# with different layouts. So the check costs one link, not a second build.

set(QUREL_LTO_OBJECTS OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QUREL_LTO_OBJECTS ON)
  # GCC's own ar indexes the intermediate form too (the tests' static libraries)
  set(CMAKE_AR gcc-ar)
  set(CMAKE_RANLIB gcc-ranlib)
  # Every program but the check's links the machine code only (GCC would otherwise optimise
  # each whole test program at its link).
  add_link_options($<$<NOT:$<BOOL:$<TARGET_PROPERTY:QUREL_LTO_LINK>>>:-fno-lto>)
endif()

# qurel_lto_objects(<library>)
# The library's objects hold GCC's intermediate form beside the machine code.
function(qurel_lto_objects lib)
  if(QUREL_LTO_OBJECTS)
    target_compile_options(${lib} PRIVATE -flto -ffat-lto-objects)
  endif()
endfunction()

# qurel_odr_program(<name> <source> <libraries...>)
# A program built only when asked for, of <source> and every object of the libraries, linked
# with link-time optimisation: its link is the check.
function(qurel_odr_program name source)
  add_executable(${name} EXCLUDE_FROM_ALL ${source})
  foreach(lib IN LISTS ARGN)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${lib}>)
  endforeach()
  target_compile_options(${name} PRIVATE -flto)
  set_target_properties(${name} PROPERTIES QUREL_LTO_LINK ON)
  # (QHash's growth, inlined from the libraries' optimised code, trips a false alarm of GCC's
  # allocation-size warning)
  target_link_options(${name} PRIVATE -O0 -flto=auto -Werror=odr -Werror=lto-type-mismatch
                      -Wno-alloc-size-larger-than)
  # (the libraries themselves for what they link, Qt; their own code comes from the objects)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
