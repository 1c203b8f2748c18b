# tervan_test(NAME <name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [TIMEOUT <s>]
#             [CASES <function:row...>])
# One Qt Test executable registered with CTest, run headless. With CASES it
# is registered once per case (name.1, name.2, ...), so the rows of a long
# table run side by side under ctest -j.
function(tervan_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;CASES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES AUTOUIC OFF)
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  # The tool's tests share their fixtures; the updater's tests share nothing
  # with the tool, their support included.
  if(NOT updater_core IN_LIST T_LIBS)
    target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  endif()
  set(tests)
  if(T_CASES)
    set(i 0)
    foreach(c IN LISTS T_CASES)
      math(EXPR i "${i} + 1")
      add_test(NAME ${T_NAME}.${i} COMMAND ${T_NAME} ${c})
      list(APPEND tests ${T_NAME}.${i})
    endforeach()
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set(tests ${T_NAME})
  endif()
  # Window suites build many windows; on a busy machine a test function can
  # take minutes, so Qt Test's own per-function limit follows ctest's.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set_tests_properties(${tests} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96;QTEST_FUNCTION_TIMEOUT=900000;TERVAN_SOURCE_DIR=${CMAKE_SOURCE_DIR};TERVAN_BUILD_APP_DIR=${TERVAN_APP_DIR};${T_ENV}")
  # Under TERVAN_SANITIZE the sanitizers' options go to every test of this
  # folder once it is read, plain add_test() ones and overridden ENVIRONMENTs
  # included, so a plain ctest fails on any report.
  if(TERVAN_SANITIZER_ENV)
    get_property(deferred DIRECTORY PROPERTY TERVAN_SANITIZER_ENV_DEFERRED)
    if(NOT deferred)
      set_property(DIRECTORY PROPERTY TERVAN_SANITIZER_ENV_DEFERRED ON)
      cmake_language(DEFER CALL tervan_sanitizer_env_for_folder)
    endif()
  endif()
endfunction()
