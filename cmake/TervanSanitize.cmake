# TERVAN_SANITIZE=ON builds every target (the tool, its libraries, the tests,
# the simulated modem, the updater and the build-time helpers) with
# AddressSanitizer and UndefinedBehaviorSanitizer. A UB report stops the
# program like an ASan one, so a finding always fails the test that hit it.
#
# TERVAN_SANITIZER_ENV holds the run-time options as VAR=value items: the
# tests get them through CTest's ENVIRONMENT (tervan_test()), the helpers
# that run during the build through `cmake -E env`. Child processes (the
# simulated modem, the updater) inherit them.
option(TERVAN_SANITIZE "Build with -fsanitize=address,undefined (tests fail on any report)" OFF)

set(TERVAN_SANITIZER_ENV "")
if(TERVAN_SANITIZE)
  set(san_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${san_flags})
  add_link_options(-fsanitize=address,undefined)

  # Leaks are checked in every program, the build helpers too; lsan.supp
  # holds only third-party leaks seen outside Tervan. A lambda writing a
  # local of a function that has returned is found every time with
  # detect_stack_use_after_return, not only when the slot is reused; the
  # settings sections register from static initialisers, hence the order checks.
  set(lsan_supp ${CMAKE_SOURCE_DIR}/cmake/sanitizer/lsan.supp)
  list(APPEND TERVAN_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${lsan_supp}:print_suppressions=0")
endif()

# Deferred to the end of each test folder by tervan_test().
function(tervan_sanitizer_env_for_folder)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT ${TERVAN_SANITIZER_ENV})
  endif()
endfunction()
