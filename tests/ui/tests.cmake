# The window tests drive the real windows on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(test_ui PRIVATE corvane_ui Qt6::Test)
# The tests that run the program itself find it here, built first.
add_dependencies(test_ui corvane)
target_compile_definitions(test_ui PRIVATE CORVANE_PROGRAM="$<TARGET_FILE:corvane>")
