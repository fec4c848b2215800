# The radar's paint tests draw into images with the paint library and its
# embedded pictures; one rendered picture is kept in the build folder.
target_link_libraries(test_radar PRIVATE corvane_paint)
target_compile_definitions(test_radar PRIVATE CORVANE_ARTEFACT_DIR="${CMAKE_BINARY_DIR}")
