# The logic library's include path refuses widget, paint and MariaDB headers:
# each probe is compiled with exactly that path and must fail with the wall's
# message.
set(logic_wall_compile
    ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -fPIC
    "-I$<JOIN:$<TARGET_PROPERTY:corvane_logic,INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")

add_test(NAME LogicWall.CoreAndOwnHeadersCompile
         COMMAND ${logic_wall_compile} ${CMAKE_CURRENT_SOURCE_DIR}/walls/logic_include_probe.cpp
         COMMAND_EXPAND_LISTS)
# Each entry: the probe, the name of its test, the headers the wall names.
foreach(probe IN ITEMS widget:QtWidgets:QtWidgets paint:QtGui:QtGui mysql:MysqlHeader:MariaDB
                       mariadb_folder:MariadbFolder:MariaDB mysql_folder:MysqlFolder:MariaDB)
  string(REPLACE ":" ";" parts ${probe})
  list(GET parts 0 kind)
  list(GET parts 1 what)
  list(GET parts 2 module)
  set(name LogicWall.${what}IncludeFailsToCompile)
  add_test(NAME ${name}
           COMMAND ${logic_wall_compile} ${CMAKE_CURRENT_SOURCE_DIR}/walls/${kind}_include_probe.cpp
           COMMAND_EXPAND_LISTS)
  set_tests_properties(${name} PROPERTIES
                       PASS_REGULAR_EXPRESSION "The simulation logic must not include ${module} headers")
endforeach()

# The logic's links as the build has them pass the check; a MariaDB link is
# refused by the same check that stops the configuration.
set(logic_links_probe ${CMAKE_COMMAND} -DWALL=${CMAKE_SOURCE_DIR}/cmake/logic_wall.cmake)
add_test(NAME LogicWall.LinksOnlyQtCoreAndConcurrent
         COMMAND ${logic_links_probe}
                 "-DLINKS=$<JOIN:$<TARGET_PROPERTY:corvane_logic,LINK_LIBRARIES>,|>"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/walls/logic_links_probe.cmake)
add_test(NAME LogicWall.AMariaDBLinkIsRefused
         COMMAND ${logic_links_probe} "-DLINKS=Qt6::Core|Qt6::Concurrent|PkgConfig::MARIADB"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/walls/logic_links_probe.cmake)
set_tests_properties(LogicWall.AMariaDBLinkIsRefused PROPERTIES
                     PASS_REGULAR_EXPRESSION "must link only Qt6::Core;Qt6::Concurrent, not: PkgConfig::MARIADB")
