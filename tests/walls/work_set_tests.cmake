# The application object is no triangle work set to hand on: each triangle
# computation compiles with a work set of the caller's own and fails to
# compile with the object itself, inside one of its methods as outside.
# Compiled as the logic's wall compiles its probes (logic_wall_tests.cmake).
# Each entry: the probe's macro, the test's name for it, the function called.
foreach(call IN ITEMS SOLVE:Solve:calcSphericTriangle TRY:TrySolve:trySphericTriangle DISTANCE:Distance:calcDistDiff
                      TRACK:Track:convertAngleTrack ALONG:AlongACourse:pointAlongCourse)
  string(REPLACE ":" ";" parts ${call})
  list(GET parts 0 macro)
  list(GET parts 1 what)
  list(GET parts 2 function)
  add_test(NAME WorkSetWall.${what}CompilesWithAWorkSetOfItsOwn
           COMMAND ${logic_wall_compile} -DCALL_${macro} -DPASS_OWN
                   ${CMAKE_CURRENT_SOURCE_DIR}/walls/work_set_probe.cpp
           COMMAND_EXPAND_LISTS)
  foreach(where IN ITEMS IN_METHOD:InAMethod OUTSIDE:Outside)
    string(REPLACE ":" ";" parts ${where})
    list(GET parts 0 place)
    list(GET parts 1 placeName)
    set(name WorkSetWall.${what}WithTheObject${placeName}FailsToCompile)
    add_test(NAME ${name}
             COMMAND ${logic_wall_compile} -DCALL_${macro} -DPASS_OBJECT_${place}
                     ${CMAKE_CURRENT_SOURCE_DIR}/walls/work_set_probe.cpp
             COMMAND_EXPAND_LISTS)
    # GCC says "use of deleted function", Clang "call to deleted (member)
    # function", each with the function's name.
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "deleted (member )?function[^\n]*${function}")
  endforeach()
endforeach()
