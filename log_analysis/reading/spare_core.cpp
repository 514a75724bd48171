#include "spare_core.h"

#include <fstream>
#include <thread>

bool SpareCoreNow() {
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores < 2) {
        return false;
    }
#ifdef __linux__
    // The fourth field of /proc/loadavg is "running/total": the threads that
    // run or wait for a core at this moment, this one among them.
    std::ifstream loadAverage("/proc/loadavg");
    double averages[3] = {};
    unsigned running = 0;
    if (loadAverage >> averages[0] >> averages[1] >> averages[2] >> running) {
        return running < cores;
    }
#endif
    return true; // nothing to tell: the cores are there
}
