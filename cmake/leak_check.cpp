// Linked into every program of the address-sanitised build. The graphics driver and D-Bus never free their one-time
// set-up, which must not fail a test, while every leak of our own still does.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitiser's own record of the thread-local blocks that the loader allocates for a library opened later takes a
// block that happens to begin 16 bytes into a page for one laid out as an older C library lays it out, and reads its
// bounds from the allocator's header in front of it: the leak check then reads from a small number as an address and
// dies. Without the record, what such a block holds is still found: the check keeps what the loader allocated.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// A library that has been unloaded has no name left to be recognised by.
extern "C" int dlclose(void*) {
    return 0;
}
