#include "SimOptions.h"

#include <stdexcept>

namespace {

int ParseCount(const std::string &option, const std::string &text)
{
    std::size_t used = 0;
    int value = -1;
    try {
        value = std::stoi(text, &used, 10);
    } catch (const std::exception &) {
        used = 0;
    }
    if (used != text.size() || value < 0)
        throw std::invalid_argument(option + " wants a whole number, not \"" + text + "\"");
    return value;
}

std::uint8_t ParseByte(const std::string &option, const std::string &text)
{
    std::size_t used = 0;
    unsigned long value = 256;
    try {
        value = std::stoul(text, &used, 16);
    } catch (const std::exception &) {
        used = 0;
    }
    if (used != text.size() || value > 0xFF)
        throw std::invalid_argument(option + " wants a byte in hex (00 to FF), not \"" + text + "\"");
    return static_cast<std::uint8_t>(value);
}

} // namespace

SimOptions ParseSimOptions(const std::vector<std::string> &args)
{
    SimOptions options;
    RadioBehaviour &radio = options.behaviour;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &option = args[i];
        auto value = [&]() -> const std::string & {
            if (i + 1 >= args.size())
                throw std::invalid_argument(option + " wants a value");
            return args[++i];
        };
        if (option == "--help" || option == "-h")
            options.help = true;
        else if (option == "--trace")
            options.trace = true;
        else if (option == "--load")
            options.loadPath = value();
        else if (option == "--save")
            options.savePath = value();
        else if (option == "--link")
            options.linkPath = value();
        else if (option == "--baud")
            options.baud = ParseCount(option, value());
        else if (option == "--echo")
            radio.echo = true;
        else if (option == "--silent")
            radio.silent = true;
        else if (option == "--ack")
            radio.requestAnswer = ParseByte(option, value());
        else if (option == "--block-ack")
            radio.blockAnswer = ParseByte(option, value());
        else if (option == "--stop-after")
            radio.stopAfter = ParseCount(option, value());
        else if (option == "--hang-up-after")
            radio.hangUpAfter = ParseCount(option, value());
        else if (option == "--pause-after")
            radio.pauseAfter = ParseCount(option, value());
        else if (option == "--pause-ms")
            radio.pauseMs = ParseCount(option, value());
        else if (option == "--bad-checksum")
            radio.badChecksum = true;
        else if (option == "--short-reply")
            radio.shortReply = true;
        else if (option == "--stuck")
            radio.stuckByte = ParseCount(option, value());
        else
            throw std::invalid_argument("unknown option " + option + " (see --help)");
    }
    return options;
}

const char *SimUsage()
{
    return R"(Usage: klv480-simradio [options]

A simulated KLV-480 radio on a pseudo-terminal. Prints the device to use as
the serial port on its first line, then answers Send and Receive as the radio
does, until it is interrupted (Ctrl+C).

Options:
  --load FILE          start with the 128 bytes of a *.K48 file as memory
                       (otherwise all bytes are 0)
  --save FILE          write the memory to FILE after every completed write
  --link PATH          also make PATH a symbolic link to the device
  --baud N             take the wire time of N baud in both directions, 10
                       bits a byte (9600 for the radio's line; 0, the
                       default, takes none)
  --trace              print every byte: "rx" from the program, "tx" to it
Misbehaving:
  --echo               send each request byte back before answering it
  --silent             never answer a request
  --ack BYTE           answer a request with BYTE (hex) instead of 06
  --block-ack BYTE     acknowledge each written block with BYTE instead of 06
  --stop-after N       fall silent once N image bytes have crossed
  --hang-up-after N    drop the line once N image bytes have crossed
  --pause-after N      pause once N image bytes of a read have crossed
  --pause-ms MS        how long that pause lasts (0, the default: none)
  --bad-checksum       report (write) or send (read) a checksum one off
  --short-reply        end a write with a one-byte reply instead of two
  --stuck N            acknowledge writes, but keep memory byte N as it was
)";
}
