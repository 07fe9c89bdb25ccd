// Sanitizer folders only. The run-time options the sanitizers read before main, compiled into each
// program that runs under them, so they hold however the program is started (by ctest, by a test
// that starts the server, by hand). An *_OPTIONS variable in the environment still adds to them.
// Undefined behaviour, leaks and thread races fail the run with a stack; no suppressions. The
// runtimes look these functions up by their reserved names.

#pragma clang diagnostic ignored "-Wreserved-identifier"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// intercept_tls_get_addr=0: this runtime's record of the dynamic thread-local blocks of libraries
// opened at run time goes wrong under this glibc, and the leak check at exit then crashes reading
// a block's bogus range (now and then, in the program that shows the product pictures); without
// the record it still scans the threads' stacks, their static TLS and the globals.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:"
           "intercept_tls_get_addr=0";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" __attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
#endif
#if __has_feature(thread_sanitizer)
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_options()
{
    return "halt_on_error=1:second_deadlock_stack=1";
}
#endif
#endif
