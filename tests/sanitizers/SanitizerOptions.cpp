// Default options of the sanitizer runtimes, compiled into every checked test
// program so that a plain ctest run in the checked build behaves as ./do test
// does. Options given in the environment still win.

extern "C" {

const char* __asan_default_options()
{
    // Leaks fail the run; a report ends the process with a non-zero code.
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1:abort_on_error=0:halt_on_error=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
