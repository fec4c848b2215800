# The program's pictures are drawn at build time by a generator of ours, at
# the sizes the windows show them, and embedded as resources under their file
# names. The list must match the one in generate_pictures.cpp.
set(CORVANE_PICTURES
  airspace.jpg cv.jpg nrtplane.jpg Cvn.jpg
  KondensMoon.jpg kondensstreifenEve.jpg kondensationsstreifen.jpg logo.jpg)

add_executable(corvane_generate_pictures ${CMAKE_SOURCE_DIR}/resources/generate_pictures.cpp)
target_link_libraries(corvane_generate_pictures PRIVATE Qt6::Gui)

set(CORVANE_PICTURE_DIR ${CMAKE_BINARY_DIR}/pictures)
set(CORVANE_PICTURE_FILES)
foreach(picture IN LISTS CORVANE_PICTURES)
  list(APPEND CORVANE_PICTURE_FILES ${CORVANE_PICTURE_DIR}/${picture})
endforeach()

add_custom_command(
  OUTPUT ${CORVANE_PICTURE_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:corvane_generate_pictures> ${CORVANE_PICTURE_DIR}
  DEPENDS corvane_generate_pictures
  COMMENT "Drawing the program's pictures"
  VERBATIM)
