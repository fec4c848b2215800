# The geodesy and route tests compare against GeographicLib (Debian
# libgeographiclib-dev); only the test programs that include this link it.
find_path(GEOGRAPHICLIB_INCLUDE_DIR GeographicLib/Geodesic.hpp)
find_library(GEOGRAPHICLIB_LIBRARY NAMES GeographicLib Geographic)
if(NOT GEOGRAPHICLIB_INCLUDE_DIR OR NOT GEOGRAPHICLIB_LIBRARY)
  message(FATAL_ERROR "GeographicLib not found: install libgeographiclib-dev")
endif()

function(corvane_link_geographiclib target)
  target_include_directories(${target} SYSTEM PRIVATE ${GEOGRAPHICLIB_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE ${GEOGRAPHICLIB_LIBRARY})
endfunction()
