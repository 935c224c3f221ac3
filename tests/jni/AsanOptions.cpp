// The JVM raises SIGSEGV on purpose (implicit null checks, safepoint polls) and handles it itself; under
// AddressSanitizer that signal must stay the JVM's, as the JDK's own sanitizer builds run it.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
#endif
