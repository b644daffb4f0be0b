/*
 * Stops, clears TimedOut and restarts Timer1, so each interval counts from this call.
 */
#include "TransferTimeout.h"

#include "modPublics.h"

#include <QTimer>

void StartTimeout(QTimer &Timer1, modPublics &pub, qint16 intervalMs)
{
    Timer1.stop();
    pub.TimedOut = false;
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(intervalMs);
    Timer1.start();
}
