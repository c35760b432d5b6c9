# Runs the layer check over small source trees, each with one file of its
# own, and fails unless the check names every include that runs up a layer,
# with its file and line, and lets every other include through.
#   cmake -DCHECK=<CheckLayerIncludes.cmake> -DRULES=<rules> -DWORK_DIR=<dir> -P LayerCheckTest.cmake
cmake_policy(VERSION 3.25)
set(failures "")

# case(<name> <file under src/> <its text> <the line the check prints, or "" when it passes>)
function(case name file text expected)
  set(root "${WORK_DIR}/${name}/src")
  file(REMOVE_RECURSE "${WORK_DIR}/${name}")
  # The headers the cases include, one per layer.
  foreach(header IN ITEMS platform/Form.h common/PageFrame.h scene/ClassBird.h pages/SubFrm.h app/Lesson.h)
    file(WRITE "${root}/${header}" "#pragma once\n")
  endforeach()
  file(WRITE "${root}/${file}" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DRULES=${RULES} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      set(problem "stopped a tree whose includes all run down:\n${output}")
    endif()
  elseif(result EQUAL 0)
    set(problem "let a wrong include through:\n${output}")
  else()
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      set(problem "did not print\n  ${expected}\nbut\n${output}")
    endif()
  endif()
  if(DEFINED problem)
    set(failures "${failures}\n${name}: the check ${problem}" PARENT_SCOPE)
  endif()
endfunction()

case(platform-includes-scene platform/Bad.cpp
     "#include \"platform/Form.h\"\n#include \"scene/ClassBird.h\"\n"
     "src/platform/Bad.cpp:2: includes \"scene/ClassBird.h\", which runs up from platform to scene")
case(scene-includes-its-sibling scene/Sibling.h
     "#pragma once\n\n#include \"common/PageFrame.h\"\n#include \"pages/SubFrm.h\"\n"
     "src/scene/Sibling.h:4: includes \"pages/SubFrm.h\", which runs up from scene to pages")
case(pages-include-scene-in-angle-brackets pages/Angle.cpp
     "  #  include   <scene/ClassBird.h>\n"
     "src/pages/Angle.cpp:1: includes \"scene/ClassBird.h\", which runs up from pages to scene")
case(common-includes-app-by-a-relative-path common/Relative.cpp
     "#include \"../app/Lesson.h\"\n"
     "src/common/Relative.cpp:1: includes \"../app/Lesson.h\", which runs up from common to app")
case(an-include-of-a-layer-file-that-is-missing platform/Missing.cpp
     "#include \"app/NoSuchFile.h\"\n"
     "src/platform/Missing.cpp:1: includes \"app/NoSuchFile.h\", which runs up from platform to app")
# Semicolons and braces in the text do not move the line the check names.
case(code-before-the-include platform/Code.cpp
     "namespace { int a; int b; }\nvoid f() { a = 1; b = 2; }\n// [x];\n#include \"common/PageFrame.h\"\n"
     "src/platform/Code.cpp:4: includes \"common/PageFrame.h\", which runs up from platform to common")
case(app-includes-every-layer-below app/Start.cpp
     "#include \"app/Lesson.h\"\n#include \"pages/SubFrm.h\"\n#include \"scene/ClassBird.h\"\n#include \"common/PageFrame.h\"\n#include \"platform/Form.h\"\n"
     "")
case(system-and-local-includes platform/Local.cpp
     "#include \"Form.h\"\n#include <QString>\n#include <vector>\n#include \"../platform/Form.h\"\n"
     "")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
