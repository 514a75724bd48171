# The front end's parts that need no window: the Awards window's columns,
# rows and their order, the roll overlay's lines, and what passes between the
# window and its scan's worker besides the posts (the corrections' mailbox,
# the open sets' pass).
# Built on every platform, so that the native presets (and their sanitizers)
# test them too.
add_library(brindle_window_free STATIC
  ${CMAKE_CURRENT_LIST_DIR}/awards_window/award_columns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/awards_window/award_order.cpp
  ${CMAKE_CURRENT_LIST_DIR}/awards_window/award_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay/overlay_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/awards_window/kept_corrections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scan/correction_mailbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scan/one_in_flight.cpp
)
target_include_directories(brindle_window_free PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(brindle_window_free PUBLIC log_analysis)
brindle_warnings(brindle_window_free)
