// The sanitizers' options of the sanitizer build, linked into every program and test.
// A report ends the program with a failure; leaks that lie wholly inside the libraries under us
// are named in the suppressions file.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:halt_on_error=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" QVC_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
