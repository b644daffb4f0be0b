#pragma once

// How an exchange with the radio ended.
enum class TransferOutcome {
    Done,
    Declined,      // the cable question was answered Cancel
    PortNotOpened,
    RadioFault,    // no answer in time, a wrong answer or a broken line
    ChecksumError,
};
