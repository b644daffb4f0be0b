/*
 * Reads and writes the radio's memory as raw bytes, exactly the size of RadioMemory each way, and
 * throws std::runtime_error when that many bytes cannot be read or written.
 */
#include "MemoryFile.h"

#include <fstream>
#include <stdexcept>

RadioMemory LoadMemoryFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    RadioMemory memory{};
    // A file that cannot be opened, or is shorter than the memory, fails this read. Any bytes past
    // the memory's size are never read.
    if (!file.read(reinterpret_cast<char *>(memory.data()), memory.size()))
        throw std::runtime_error(path + ": not a data file of 128 bytes");
    return memory;
}

void SaveMemoryFile(const std::string &path, const RadioMemory &memory)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(reinterpret_cast<const char *>(memory.data()), memory.size()) || !file.flush())
        throw std::runtime_error(path + ": cannot be written");
}
