// Linked into every program of the address-sanitised build. The graphics driver and D-Bus never free their one-time
// set-up, which must not fail a test, while every leak of our own still does.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A library that has been unloaded has no name left to be recognised by.
extern "C" int dlclose(void*) {
    return 0;
}
