// The sanitizers' settings, built into each test binary of a TEMBREL_SANITIZE
// build so that it runs the same under ctest and by hand (variables in the
// environment still come on top). The first report of any kind ends the test;
// leaks.supp lists the leaks of uninstrumented libraries that are let through.

// The full stack of each allocation, through libraries built without frame
// pointers (glib's): a leak report then shows where it came from, and
// leaks.supp can tell a library's leak from ours.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:"
         "fast_unwind_on_malloc=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

extern "C" const char* __lsan_default_options() { return "suppressions=" TEMBREL_LEAK_SUPPRESSIONS; }
