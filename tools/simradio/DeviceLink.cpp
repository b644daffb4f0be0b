/*
 * Creates the fixed-name symbolic link to the device when constructed and removes it when
 * destroyed; an empty link path does nothing either way.
 */
#include "DeviceLink.h"

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

DeviceLink::DeviceLink(const std::string &linkPath, const std::string &devicePath) : m_linkPath(linkPath)
{
    if (m_linkPath.empty())
        return;
    struct stat existing = {};
    // Only an old symbolic link is replaced. A file or folder at that path makes construction
    // throw instead of being removed.
    if (lstat(m_linkPath.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode))
            throw std::runtime_error(m_linkPath + " exists and is not a symbolic link");
        unlink(m_linkPath.c_str()); // left behind by an earlier run
    }
    if (symlink(devicePath.c_str(), m_linkPath.c_str()) != 0)
        throw std::runtime_error("cannot make the link " + m_linkPath);
}

DeviceLink::~DeviceLink()
{
    if (!m_linkPath.empty())
        unlink(m_linkPath.c_str());
}
