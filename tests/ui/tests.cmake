# The window tests drive the real windows on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(test_ui PRIVATE corvane_ui Qt6::Test)
