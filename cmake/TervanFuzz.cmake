# tervan_fuzz_target(NAME SOURCES ... [INCLUDES dir ...] [LIBS lib ...])
# One libFuzzer program (TERVAN_FUZZ=ON, clang only) over the given sources,
# with Qt Core. How to build and run one:
#   CXX=clang++ CC=clang cmake -S . -B build-fuzz -DTERVAN_FUZZ=ON -DTERVAN_BUILD_TESTS=OFF
#   cmake --build build-fuzz --target NAME
#   cp -r <its folder>/corpus /tmp/NAME-corpus
#   build-fuzz/<its folder>/NAME -max_total_time=300 /tmp/NAME-corpus
# The seed corpora are replayed by the normal test run, so they stay valid
# without a fuzzing build.
function(tervan_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;INCLUDES;LIBS" ${ARGN})
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "TERVAN_FUZZ needs clang; ${name} is left out")
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  target_include_directories(${name} PRIVATE ${F_INCLUDES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -g)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE Qt5::Core ${F_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()
