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

# The wall's message refusing a link, as a pattern: CMake wraps the text of
# an error at any blank, and a ";" would split the pattern in two.
function(corvane_wall_message out refused)
  string(REPLACE " " "[ \n]+" message "must link only Qt6::Core.Qt6::Concurrent, not: ${refused}")
  set(${out} "${message}" PARENT_SCOPE)
endfunction()

# A project whose walled-off library links only Qt Core and Qt Concurrent
# configures; one link to anything else, added anywhere after the wall, stops
# its configuration with the wall's message, as it would stop the build's.
# Each entry: the test's name, "@", then the link added ("-" for none).
string(REPLACE ";" "$<SEMICOLON>" mariadb_include_dirs "${MARIADB_INCLUDE_DIRS}")
foreach(probe IN ITEMS QtCoreAndConcurrentConfigure@-
                       APrivateMariaDBLinkStopsTheConfiguration@PRIVATE|PkgConfig::MARIADB
                       APublicWidgetsLinkStopsTheConfiguration@PUBLIC|Qt6::Widgets
                       AnInterfaceGuiLinkStopsTheConfiguration@INTERFACE|Qt6::Gui)
  string(REPLACE "@" ";" parts ${probe})
  list(GET parts 0 what)
  list(GET parts 1 link)
  set(name LogicWall.${what})
  if(link STREQUAL "-")
    set(link "")
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} --fresh -G ${CMAKE_GENERATOR}
                   -S ${CMAKE_CURRENT_SOURCE_DIR}/walls/logic_links_project
                   -B ${CMAKE_CURRENT_BINARY_DIR}/logic_links_project/${what}
                   -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                   -DWALL=${CMAKE_SOURCE_DIR}/cmake/logic_wall.cmake
                   "-DMARIADB_INCLUDE_DIRS=${mariadb_include_dirs}"
                   "-DLINK=${link}")
  if(link)
    string(REGEX REPLACE ".*\\|" "" refused "${link}")
    corvane_wall_message(message ${refused})
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
  endif()
endforeach()

# The check itself, as the configuration runs it: a MariaDB link is refused.
set(logic_links_probe ${CMAKE_COMMAND} -DWALL=${CMAKE_SOURCE_DIR}/cmake/logic_wall.cmake)
add_test(NAME LogicWall.AMariaDBLinkIsRefused
         COMMAND ${logic_links_probe} "-DLINKS=Qt6::Core|Qt6::Concurrent|PkgConfig::MARIADB"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/walls/logic_links_probe.cmake)
corvane_wall_message(message PkgConfig::MARIADB)
set_tests_properties(LogicWall.AMariaDBLinkIsRefused PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
