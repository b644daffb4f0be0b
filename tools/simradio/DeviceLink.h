#pragma once

#include <string>

// A symbolic link with a fixed name to the radio's device, so that the
// program's settings can name the same path on every run. Removed again at
// the end. An empty path makes none.
class DeviceLink
{
public:
    // Throws std::runtime_error when the path is taken by something that is
    // not a symbolic link, or cannot be made.
    DeviceLink(const std::string &linkPath, const std::string &devicePath);
    ~DeviceLink();
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;

private:
    std::string m_linkPath;
};
