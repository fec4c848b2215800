# The logic library's include path refuses widget and paint headers: each probe
# is compiled with exactly that path and must fail with the wall's message.
set(logic_wall_compile
    ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -fPIC
    "-I$<JOIN:$<TARGET_PROPERTY:corvane_logic,INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")

add_test(NAME LogicWall.CoreAndOwnHeadersCompile
         COMMAND ${logic_wall_compile} ${CMAKE_CURRENT_SOURCE_DIR}/walls/logic_include_probe.cpp
         COMMAND_EXPAND_LISTS)
foreach(probe IN ITEMS widget:QtWidgets paint:QtGui)
  string(REPLACE ":" ";" parts ${probe})
  list(GET parts 0 kind)
  list(GET parts 1 module)
  add_test(NAME LogicWall.${module}IncludeFailsToCompile
           COMMAND ${logic_wall_compile} ${CMAKE_CURRENT_SOURCE_DIR}/walls/${kind}_include_probe.cpp
           COMMAND_EXPAND_LISTS)
  set_tests_properties(LogicWall.${module}IncludeFailsToCompile PROPERTIES
                       PASS_REGULAR_EXPRESSION "The simulation logic must not include ${module} headers")
endforeach()
