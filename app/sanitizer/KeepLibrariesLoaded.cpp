// Linked into programs only in sanitizer builds. The GL driver is loaded and unloaded at run
// time; once unloaded, the leak checker cannot name its allocations and so cannot tell them
// from ours. Keeping every loaded library in memory until exit keeps the reports readable.
extern "C" int dlclose(void*) { return 0; }
