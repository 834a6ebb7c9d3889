// The module hostsim copies under each filter's module file name: it holds
// nothing, so loading it does nothing, but a loaded copy is a real module
// whose file name Windows reports.
extern "C" int hostsim_empty_module(void) { return 0; }
