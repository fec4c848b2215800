# The simulation logic never reaches the windows or the paint kit. Every public
# header of Qt Gui and Qt Widgets includes its module's global header by its
# module-qualified name; a folder searched first holds stand-ins for those two
# that stop the compile, so "#include <QtWidgets/QWidget>" in a logic source
# is an error rather than a silent dependency. (Unqualified includes such as
# <QWidget> already fail: the module folders are not on the logic's path.)
set(CORVANE_LOGIC_WALL_DIR ${CMAKE_BINARY_DIR}/logic_wall)
foreach(module IN ITEMS QtGui:qtguiglobal.h QtWidgets:qtwidgetsglobal.h)
  string(REPLACE ":" ";" parts ${module})
  list(GET parts 0 folder)
  list(GET parts 1 header)
  file(WRITE ${CORVANE_LOGIC_WALL_DIR}/${folder}/${header}
       "#error \"The simulation logic must not include ${folder} headers\"\n")
endforeach()

function(corvane_wall_off_logic target)
  target_include_directories(${target} BEFORE PRIVATE ${CORVANE_LOGIC_WALL_DIR})
endfunction()
