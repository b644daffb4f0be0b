/*
 * Turns the simulator's command line into SimOptions. ParseSimOptions walks the arguments once: it
 * sets plain options directly, passes misbehaviour options to SetMisbehaviour for the shared
 * RadioBehaviour, and keeps each --fault as a Fault for later. After the loop, once --cradle is
 * known, it makes the cradle checks, gives every radio a copy of the shared behaviour, and applies
 * each fault to its own radio, so --fault may come before --cradle on the line. Every error is a
 * std::invalid_argument whose message names the option.
 */
#include "SimOptions.h"

#include <stdexcept>

namespace {

// Radio numbers stay short enough for the name that tells the radios apart.
constexpr int MaxCradleRadios = 9999;

// Accepts only a decimal number that uses the whole text and is not negative: "12" gives 12, while
// "12x", "-3" or a number out of int range throws. Value starts at -1 so that an empty text, where
// used and size are both 0, still fails.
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

// Value starts at 256 so that an empty text fails the range test; "1F" gives 31, while "100" is
// over 0xFF and throws.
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

// Sets the misbehaviour `option` names, taking its value from `value()` when
// it has one. False when `option` names no misbehaviour.
template <typename Value>
bool SetMisbehaviour(RadioBehaviour &radio, const std::string &option, Value value)
{
    // Only options that take a value call value(), so a flag such as --echo never uses up the next
    // argument. The callers' value lambdas rely on this, both to step past a value and to notice a
    // value given to a flag.
    if (option == "--echo")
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
        return false;
    return true;
}

// One radio's own misbehaviour: "K:NAME" or "K:NAME=VALUE".
struct Fault
{
    // The whole argument, kept for error messages.
    std::string text;
    // Counted from 1, as on the command line.
    int radio = 0;
    // NAME with "--" in front, so SetMisbehaviour can take it just as it takes a shared option.
    std::string option;
    std::string value;
    // Tells "K:NAME=" (an empty value) apart from "K:NAME".
    bool hasValue = false;
};

Fault ParseFault(const std::string &text)
{
    Fault fault;
    fault.text = text;
    const std::size_t colon = text.find(':');
    // Rejects a text with no colon or with nothing after it. "2:silent" splits into radio 2 and
    // option --silent; "3:stop-after=40" splits into radio 3, --stop-after and the value "40". An
    // empty radio number fails in ParseCount.
    if (colon == std::string::npos || colon + 1 == text.size())
        throw std::invalid_argument("--fault wants RADIO:MISBEHAVIOUR, not \"" + text + "\"");
    fault.radio = ParseCount("--fault", text.substr(0, colon));
    const std::string misbehaviour = text.substr(colon + 1);
    const std::size_t equals = misbehaviour.find('=');
    // With no '=', substr(0, npos) takes the whole misbehaviour as the name.
    fault.option = "--" + misbehaviour.substr(0, equals);
    if (equals != std::string::npos) {
        fault.value = misbehaviour.substr(equals + 1);
        fault.hasValue = true;
    }
    return fault;
}

void ApplyFault(SimOptions &options, const Fault &fault)
{
    // Radio numbers are checked here rather than in ParseFault because the cradle size is only
    // known once all arguments are read.
    if (fault.radio < 1 || fault.radio > options.cradle)
        throw std::invalid_argument("--fault " + fault.text + ": the cradle has no radio " +
                                    std::to_string(fault.radio));
    bool valueTaken = false;
    // Hands SetMisbehaviour the text after '=', throwing when there was none, and records that it
    // was used so that a value given to a flag can be reported.
    auto value = [&]() -> const std::string & {
        if (!fault.hasValue)
            throw std::invalid_argument("--fault " + fault.text + " wants a value after \"=\"");
        valueTaken = true;
        return fault.value;
    };
    if (!SetMisbehaviour(options.cradleBehaviours[fault.radio - 1], fault.option, value))
        throw std::invalid_argument("--fault " + fault.text + ": no such misbehaviour (see --help)");
    // For example, --fault 2:echo=1 ends here: --echo never calls value(), so the stray value is
    // rejected.
    if (fault.hasValue && !valueTaken)
        throw std::invalid_argument("--fault " + fault.text + ": " + fault.option.substr(2) + " takes no value");
}

} // namespace

SimOptions ParseSimOptions(const std::vector<std::string> &args)
{
    SimOptions options;
    std::vector<Fault> faults;
    bool timed = false; // --present or --absent given
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &option = args[i];
        // Each call moves i past the value it returns, so the loop does not read that value as the
        // next option; the message names the option that lacked one.
        auto value = [&]() -> const std::string & {
            if (i + 1 >= args.size())
                throw std::invalid_argument(option + " wants a value");
            return args[++i];
        };
        // Plain options are matched first; an argument reaches SetMisbehaviour only when none of
        // them matched, and it is unknown only when SetMisbehaviour matches nothing either.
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
        else if (option == "--cradle")
            options.cradle = ParseCount(option, value());
        else if (option == "--present")
            options.presentMs = ParseCount(option, value()), timed = true;
        else if (option == "--absent")
            options.absentMs = ParseCount(option, value()), timed = true;
        else if (option == "--fault")
            faults.push_back(ParseFault(value()));
        else if (!SetMisbehaviour(options.behaviour, option, value))
            throw std::invalid_argument("unknown option " + option + " (see --help)");
    }

    // The schedule and fault options need --cradle and are refused without it.
    if (options.cradle == 0 && (timed || !faults.empty()))
        throw std::invalid_argument("--present, --absent and --fault need --cradle");
    // 9999 keeps "RADIO k" within the space the numbered name has.
    if (options.cradle > MaxCradleRadios)
        throw std::invalid_argument("--cradle takes at most " + std::to_string(MaxCradleRadios) + " radios");
    // Checked only with a cradle; the default of 5000 passes, and 0 is refused.
    if (options.cradle > 0 && options.presentMs == 0)
        throw std::invalid_argument("--present wants at least 1 ms");
    // Each radio starts from the shared behaviour, so --echo --fault 2:silent gives every radio
    // the echo and radio 2 alone the silence.
    options.cradleBehaviours.assign(options.cradle, options.behaviour);
    // Faults are applied in the order given, so a later fault for the same radio and option
    // overwrites an earlier one.
    for (const Fault &fault : faults)
        ApplyFault(options, fault);
    return options;
}

// The text printed for --help.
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
A cradle of radios, one after the other on the same device:
  --cradle N           N radios (1 to 9999) take turns: the cradle is empty for
                       --absent MS, then radio 1 answers for --present MS,
                       then it is empty again, then radio 2 answers, and so
                       on; after radio N it stays empty. The schedule starts
                       just before the device is printed. While the cradle
                       is empty, bytes from the program go unanswered; a
                       radio that leaves in the middle of an answer falls
                       silent. Radio k starts with the memory of --load (or
                       all zero) with the name "RADIO k" (k with at least two
                       digits: "RADIO 01"), padded with spaces, in bytes 112
                       to 126, and the checksum of that in byte 127. --save
                       FILE keeps radio k's memory in FILE with "-k" before
                       its extension (radio.K48: radio-01.K48). --trace names
                       the radio ("radio 2 rx 18", "no radio rx 18" while the
                       cradle is empty) and prints "radio 2 arrives" and
                       "radio 2 leaves".
  --present MS         how long each radio stays (default 5000)
  --absent MS          how long the cradle is empty before each radio arrives
                       (default 2000)
  --fault K:NAME[=VALUE]
                       radio K alone misbehaves as option --NAME [VALUE] above
                       does: --fault 2:silent, --fault 3:stop-after=40; the
                       misbehaving options given without --fault apply to
                       every radio. --fault K:hang-up-after=N drops the line
                       for the whole cradle, as a pulled cable would
)";
}
