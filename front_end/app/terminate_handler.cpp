// The release is a single exe of at most 1 MB. GCC's default terminate
// handler prints the type of an uncaught exception, which links its name
// demangler (some 46 KB); a window has no console to print to, so ending at
// once is all it can do anyway.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() {
    std::abort();
}

} // namespace __gnu_cxx
