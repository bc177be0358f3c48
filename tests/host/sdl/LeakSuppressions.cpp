// fontconfig keeps a piece of its parsed configuration unreachable for the life of the process; that is
// not ours to free, so the leak checker of the sanitizer builds is told to pass over it.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
