# tervan_test(NAME <name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [TIMEOUT <s>])
# One Qt Test executable registered with CTest, run headless.
function(tervan_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES AUTOUIC OFF)
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  # The tool's tests share their fixtures; the updater's tests share nothing
  # with the tool, their support included.
  if(NOT updater_core IN_LIST T_LIBS)
    target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  # Window suites build many windows; on a busy machine a test function can
  # take minutes, so Qt Test's own per-function limit follows ctest's.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96;QTEST_FUNCTION_TIMEOUT=900000;TERVAN_SOURCE_DIR=${CMAKE_SOURCE_DIR};TERVAN_BUILD_APP_DIR=${TERVAN_APP_DIR};${T_ENV}")
endfunction()
