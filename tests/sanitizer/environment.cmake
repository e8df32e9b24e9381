# Run-time options of the sanitizers for the Asan build tree; ctest reads
# this before it lists and runs the test programs. Options already set in
# the environment come last and win.
set(_dir "${CMAKE_CURRENT_LIST_DIR}")
set(ENV{ASAN_OPTIONS} "halt_on_error=1:detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:$ENV{ASAN_OPTIONS}")
set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1:suppressions=${_dir}/ubsan.supp:$ENV{UBSAN_OPTIONS}")
set(ENV{LSAN_OPTIONS} "suppressions=${_dir}/lsan.supp:print_suppressions=0:$ENV{LSAN_OPTIONS}")
