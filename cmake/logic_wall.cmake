# The simulation logic never reaches the windows, the paint kit or the usage
# log's database client.
#
# Includes: a folder searched first holds stand-ins that stop the compile.
# Every public header of Qt Gui and Qt Widgets includes its module's global
# header by its module-qualified name, so stand-ins for those two make
# "#include <QtWidgets/QWidget>" in a logic source an error rather than a
# silent dependency. (Unqualified includes such as <QWidget> already fail: the
# module folders are not on the logic's path.) The MariaDB client's headers
# include one another by quoted names, so each of them has a stand-in of its
# own, under the names a source would use: <mysql.h>, <mariadb/mysql.h>,
# <mysql/mysql.h>.
#
# Links: the logic links Qt Core and Qt Concurrent and nothing else; the
# build stops at configure time when any other library is linked to it.
#
# Without a build folder (cmake -P) only the functions are defined.

set(CORVANE_LOGIC_LINKS Qt6::Core Qt6::Concurrent)

# Fails with the wall's message when links holds anything but the logic's own
# libraries.
function(corvane_check_logic_links target links)
  set(refused ${links})
  list(REMOVE_ITEM refused ${CORVANE_LOGIC_LINKS})
  if(refused)
    message(FATAL_ERROR "The simulation logic (${target}) must link only ${CORVANE_LOGIC_LINKS}, "
                        "not: ${refused}")
  endif()
endfunction()

function(_corvane_check_logic_target_links target)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  set(all)
  foreach(list IN ITEMS links interface_links)
    if(${list})
      list(APPEND all ${${list}})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES all)
  corvane_check_logic_links(${target} "${all}")
endfunction()

function(_corvane_write_stand_in path what)
  file(WRITE ${CORVANE_LOGIC_WALL_DIR}/${path} "#error \"The simulation logic must not include ${what} headers\"\n")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

set(CORVANE_LOGIC_WALL_DIR ${CMAKE_BINARY_DIR}/logic_wall)
foreach(module IN ITEMS QtGui:qtguiglobal.h QtWidgets:qtwidgetsglobal.h)
  string(REPLACE ":" ";" parts ${module})
  list(GET parts 0 folder)
  list(GET parts 1 header)
  _corvane_write_stand_in(${folder}/${header} ${folder})
endforeach()

# Every header the MariaDB client installs, found where pkg-config says.
foreach(dir IN LISTS MARIADB_INCLUDE_DIRS)
  file(GLOB_RECURSE client_headers RELATIVE ${dir} ${dir}/*.h)
  foreach(header IN LISTS client_headers)
    foreach(path IN ITEMS ${header} mariadb/${header} mysql/${header})
      _corvane_write_stand_in(${path} MariaDB)
    endforeach()
  endforeach()
endforeach()
if(NOT EXISTS ${CORVANE_LOGIC_WALL_DIR}/mysql.h)
  message(FATAL_ERROR "The logic wall found no MariaDB client headers in '${MARIADB_INCLUDE_DIRS}'")
endif()

function(corvane_wall_off_logic target)
  target_include_directories(${target} BEFORE PRIVATE ${CORVANE_LOGIC_WALL_DIR})
  # Checked once the whole project is read, so that a link added anywhere
  # counts. (A deferred call reads its arguments when it runs: the name is
  # written into it now.)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _corvane_check_logic_target_links [[${target}]])")
endfunction()
