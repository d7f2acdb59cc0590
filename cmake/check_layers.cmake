# Checks the layer rule over src/: a file includes only headers of its own layer and of the
# layers above it, and code outside a widgets/ folder includes no widgets/ header (except in
# the layers that are widget code themselves); and every header outside core/ includes
# "core/namespaces.h", which lets its layer use the names of the layers above it.
# Run: cmake -DSRC=<src folder> -P check_layers.cmake

# The layers each layer may include, its own among them.
set(allowed_core core)
set(allowed_model core model)
set(allowed_grid core model grid)
set(allowed_document core model grid document)
set(allowed_image core model grid document image)
set(allowed_transfer core model grid document image transfer)
set(allowed_webservice core webservice)
set(allowed_rrimport core model grid document webservice rrimport)
set(allowed_rrsearch core model grid document webservice rrimport rrsearch)
set(allowed_controls core controls)
set(allowed_tools core model grid document controls tools)
set(allowed_mainwin core model grid document image transfer webservice rrimport rrsearch
    controls tools mainwin)
set(allowed_app core model grid document image transfer webservice rrimport rrsearch
    controls tools mainwin app)
# Layers whose every file is widget code (a tool keeps its windows in its widgets/ folder).
set(widget_layers controls mainwin app)

cmake_minimum_required(VERSION 3.21)

if(NOT SRC)
  message(FATAL_ERROR "pass -DSRC=<src folder>")
endif()
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp ${SRC}/*.inc)
set(faults 0)
foreach(f IN LISTS files)
  string(REGEX MATCH "^[^/]+" layer "${f}")
  if(NOT DEFINED allowed_${layer})
    message(SEND_ERROR "${f}: folder '${layer}' is not a known layer")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  set(in_widgets FALSE)
  if(f MATCHES "/widgets/" OR layer IN_LIST widget_layers)
    set(in_widgets TRUE)
  endif()
  file(STRINGS ${SRC}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  if(f MATCHES "\\.h$" AND NOT layer STREQUAL "core" AND
     NOT includes MATCHES "\"core/namespaces\\.h\"")
    message(SEND_ERROR "${f}: does not include \"core/namespaces.h\", as every header outside core/ does")
    math(EXPR faults "${faults} + 1")
  endif()
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" path "${line}")
    if(NOT path MATCHES "/")
      continue() # a header beside the file (generated or generated-like)
    endif()
    string(REGEX MATCH "^[^/]+" target "${path}")
    if(NOT target IN_LIST allowed_${layer})
      message(SEND_ERROR "${f}: includes \"${path}\": layer '${layer}' may not use '${target}'")
      math(EXPR faults "${faults} + 1")
    elseif(path MATCHES "/widgets/" AND NOT in_widgets)
      message(SEND_ERROR "${f}: includes \"${path}\": headless code may not use widget code")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH files count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} layer rule violation(s) in ${count} files")
endif()
message(STATUS "Layer rule holds in ${count} files")
