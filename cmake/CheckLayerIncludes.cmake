# Reads every #include of the sources under SOURCE_DIR and names each one that
# runs up a layer: a file in SOURCE_DIR/<layer>/ may include only the layers
# in QELMORA_LAYER_REACH_<layer>, which RULES sets (with QELMORA_LAYERS).
#   cmake -DSOURCE_DIR=<dir> -DRULES=<file> -P CheckLayerIncludes.cmake
# Fails with one line per wrong include: <file>:<line>: ...
cmake_policy(VERSION 3.25)
foreach(required IN ITEMS SOURCE_DIR RULES)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckLayerIncludes.cmake needs -D${required}=...")
  endif()
endforeach()
include(${RULES})
get_filename_component(source_dir "${SOURCE_DIR}" ABSOLUTE)

# The layer of a path under the source directory, or "" outside every layer.
function(layer_of path out)
  set(${out} "" PARENT_SCOPE)
  file(RELATIVE_PATH relative "${source_dir}" "${path}")
  if(relative MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST QELMORA_LAYERS)
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(wrong 0)
set(checked 0)
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     "${source_dir}/*.h" "${source_dir}/*.hpp" "${source_dir}/*.cpp" "${source_dir}/*.cc")
list(SORT sources)
foreach(source IN LISTS sources)
  layer_of("${source}" from)
  if(NOT from)
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  get_filename_component(source_folder "${source}" DIRECTORY)
  file(RELATIVE_PATH shown "${source_dir}/.." "${source}")
  # Line by line: the file's text may hold semicolons, which a CMake list would split on.
  file(STRINGS "${source}" include_lines REGEX "${include_pattern}")
  file(READ "${source}" text)
  foreach(line IN LISTS include_lines)
    string(REGEX MATCH "${include_pattern}" ignored "${line}")
    set(included "${CMAKE_MATCH_1}")
    # Resolved as the compiler would: beside the file first, then from the
    # source root; a name of a layer that does not exist still counts as that layer.
    if(EXISTS "${source_folder}/${included}")
      get_filename_component(target "${source_folder}/${included}" ABSOLUTE)
    else()
      get_filename_component(target "${source_dir}/${included}" ABSOLUTE)
    endif()
    layer_of("${target}" to)
    if(NOT to OR to IN_LIST QELMORA_LAYER_REACH_${from})
      continue()
    endif()
    string(FIND "${text}" "${line}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks line_number)
    math(EXPR line_number "${line_number} + 1")
    string(REPLACE ";" ", " allowed "${QELMORA_LAYER_REACH_${from}}")
    message(NOTICE "${shown}:${line_number}: includes \"${included}\", which runs up from ${from} to ${to} "
                   "(${from} may include only ${allowed})")
    math(EXPR wrong "${wrong} + 1")
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no sources of the layers (${QELMORA_LAYERS}) under ${source_dir}")
endif()
if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} include(s) run up a layer; a layer includes only the layers below it")
endif()
