// The JVM raises SIGSEGV, SIGBUS and SIGFPE on purpose (implicit null checks, safepoint polls) and
// handles them itself: under AddressSanitizer those signals stay the JVM's. What the JVM allocates for
// its own life (classes, threads, the JIT) it keeps where the leak checker does not look, so blocks the
// JDK itself allocates are not reported; every block the game's code allocates still is, on any thread.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1";
}
// HotSpot allocates through os::malloc, strdup and realloc; the JDK's native methods are named
// Java_java_* and Java_jdk_*.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:os::malloc\nleak:os::strdup\nleak:os::realloc\nleak:Java_java_\nleak:Java_jdk_\n";
}
#endif
