#pragma once

class TransferSink;
struct FleetRadioResult;

// What a program shows of a fleet run as it goes on.
class FleetObserver
{
public:
    virtual ~FleetObserver() = default;

    // Hands-free: the line is being asked for radio `number`.
    virtual void waitingForRadio(int number) = 0;
    // Radio by radio: whether radio `number` is in place and wanted; false
    // ends the run. Asked before every radio but the first, which the start
    // of the run stands for.
    virtual bool nextRadioWanted(int number) = 0;
    // Radio `number` answered, or is being programmed.
    virtual void radioStarted(int number) = 0;
    virtual void radioDone(const FleetRadioResult &result) = 0;
    // Hands-free: radio `number` is done, and the run waits for it to leave.
    virtual void waitingForRemoval(int number) = 0;

    // Where the exchanges show their progress and a port that does not open.
    // The cable question was asked once before the run; the exchanges'
    // messages become the radios' results instead of being shown.
    virtual TransferSink &exchangeSink() = 0;
};
