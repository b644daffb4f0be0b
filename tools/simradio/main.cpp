#include "DeviceLink.h"
#include "MemoryFile.h"
#include "PseudoTerminal.h"
#include "RadioCradle.h"
#include "RadioLoop.h"
#include "SimOptions.h"
#include "StopSignals.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>
#ifdef __linux__
#include <sys/prctl.h>
#endif

int main(int argc, char *argv[])
{
    SimOptions options;
    try {
        options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument &error) {
        std::fprintf(stderr, "klv480-simradio: %s\n", error.what());
        return 2;
    }
    if (options.help) {
        std::fputs(SimUsage(), stdout);
        return 0;
    }

#ifdef __linux__
    // Wake on time: the default slack of 50 us would blur the wire time.
    prctl(PR_SET_TIMERSLACK, 1UL);
#endif
    try {
        const RadioMemory memory = options.loadPath.empty() ? RadioMemory{} : LoadMemoryFile(options.loadPath);
        PseudoTerminal line;
        const DeviceLink link(options.linkPath, line.devicePath());
        const StopSignals stop;
        RadioCradle cradle(options, memory);
        // The loop's clock, which the cradle's schedule runs on, starts
        // before the device is named.
        RadioLoop loop(line, cradle, options);

        std::printf("%s\n", line.devicePath().c_str());
        std::fflush(stdout);
        loop.run(stop);
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "klv480-simradio: %s\n", error.what());
        return 1;
    }
    return 0;
}
