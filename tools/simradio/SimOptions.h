#pragma once

#include "RadioProtocol.h"

#include <string>
#include <vector>

struct SimOptions
{
    RadioBehaviour behaviour;
    int baud = 0;            // 0: no wire time
    std::string loadPath;    // memory to start with
    std::string savePath;    // where each completed write goes
    std::string linkPath;    // a fixed name for the device
    bool trace = false;      // print every byte on the line
    bool help = false;
    int cradle = 0;          // radios that take turns on the line; 0: one radio, always there
    int presentMs = 5000;    // how long each radio of the cradle stays
    int absentMs = 2000;     // how long the cradle is empty before each arrives
    // With a cradle: radio k's behaviour at k - 1, its own faults included.
    std::vector<RadioBehaviour> cradleBehaviours;
};

// Reads the command line (without the program name). Throws
// std::invalid_argument with a message for the user.
SimOptions ParseSimOptions(const std::vector<std::string> &args);

const char *SimUsage();
