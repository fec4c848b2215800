# The geodesy tests compare against GeographicLib (Debian libgeographiclib-dev);
# only this test program links it.
find_path(GEOGRAPHICLIB_INCLUDE_DIR GeographicLib/Geodesic.hpp)
find_library(GEOGRAPHICLIB_LIBRARY NAMES GeographicLib Geographic)
if(NOT GEOGRAPHICLIB_INCLUDE_DIR OR NOT GEOGRAPHICLIB_LIBRARY)
  message(FATAL_ERROR "GeographicLib not found: install libgeographiclib-dev")
endif()
target_include_directories(test_geo SYSTEM PRIVATE ${GEOGRAPHICLIB_INCLUDE_DIR})
target_link_libraries(test_geo PRIVATE ${GEOGRAPHICLIB_LIBRARY})
