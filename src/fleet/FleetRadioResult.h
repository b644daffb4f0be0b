#pragma once

#include "TransferOutcome.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// How one radio of a fleet ended.
enum class FleetOutcome {
    Verified,    // written and read back the same
    Written,     // written, not verified
    Differs,     // written, but the read-back differs
    Failed,      // an exchange failed
    Interrupted, // the run was ended in the middle of this radio
};

struct FleetRadioResult
{
    int number = 0; // 1, 2, ... in the run
    QDateTime time;
    FleetOutcome outcome = FleetOutcome::Failed;
    bool written = false;    // also for a radio whose read-back failed
    QStringList differences; // the fields, when it differs
    QString failure;         // the transfer's message, when it failed
    TransferOutcome failedWith = TransferOutcome::Done; // the exchange that failed, how
    QString oldSetupPath;    // its old setup in the history; empty when none was kept

    // "written, verified", "written", "written, differs in: channel 3
    // frequency", "failed: KLV-480 Timed Out!", "written, verify failed: ...".
    QString text() const;
};
