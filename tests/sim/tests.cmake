include(${CMAKE_CURRENT_SOURCE_DIR}/geographiclib.cmake)
corvane_link_geographiclib(test_sim)
