#pragma once

// How a fleet is programmed.
struct FleetOptions
{
    bool verify = true;       // read each radio back and compare
    bool keepOldSetup = true; // keep each radio's own setup in the history first
    bool handsFree = true;    // the next radio when it answers; otherwise on the user's word
};
