#pragma once

#include <QtGlobal>

class QTimer;
struct modPublics;

// Arms the main window's time-out timer Timer1 (whose every firing sets
// TimedOut): TimedOut becomes false and reads true once the interval has
// elapsed from now, however much of an earlier interval was left. The timer
// is made precise: a coarse one may fire 5 % early.
void StartTimeout(QTimer &Timer1, modPublics &pub, qint16 intervalMs);
