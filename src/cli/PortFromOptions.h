#pragma once

#include "PortChoice.h"

struct CommandRun;

// The port of --port and --device, the system's catalog for "auto". When
// there is none, the reasons are on standard error and `status` holds the
// exit status.
std::optional<PortChoice> PortFromOptions(CommandRun &run, int &status);

// The serial device the choice leads to: the device named, or the device of
// the port number given or stored.
QString DeviceOfChoice(const PortChoice &choice);
