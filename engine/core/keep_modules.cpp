// Under the sanitizers, loaded modules (the software rasteriser, sound drivers) stay loaded, so
// that a leak report can name the module it comes from and the suppressions can match it.
#ifdef HALFTURN_SANITIZE
extern "C" int dlclose(void*) {
  return 0;
}
#endif
