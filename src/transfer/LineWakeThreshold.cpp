#include "LineWakeThreshold.h"

#ifdef Q_OS_UNIX

#include <cerrno>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

int BytesHeldBySystem(qintptr handle)
{
    int count = 0;
    return handle >= 0 && ::ioctl(int(handle), FIONREAD, &count) == 0 ? count : 0;
}

QByteArray TakeBytesHeldBySystem(qintptr handle)
{
    QByteArray bytes(BytesHeldBySystem(handle), Qt::Uninitialized);
    if (bytes.isEmpty())
        return bytes;
    // The port is non-blocking: this never waits, and takes what is there
    // even below the wake threshold.
    ssize_t got = -1;
    do {
        got = ::read(int(handle), bytes.data(), size_t(bytes.size()));
    } while (got < 0 && errno == EINTR);
    bytes.resize(got > 0 ? got : 0);
    return bytes;
}

bool SetInputWakeThreshold(qintptr handle, int bytes)
{
    termios line{};
    if (handle < 0 || ::tcgetattr(int(handle), &line) != 0)
        return false;
    // With no inter-byte timer, poll() reports input only once VMIN bytes are
    // held. Only the control characters change: drivers leave the hardware alone.
    line.c_cc[VMIN] = cc_t(qBound(0, bytes <= 1 ? 0 : bytes, 255));
    line.c_cc[VTIME] = 0;
    return ::tcsetattr(int(handle), TCSANOW, &line) == 0;
}

#else

int BytesHeldBySystem(qintptr)
{
    return 0;
}

QByteArray TakeBytesHeldBySystem(qintptr)
{
    return QByteArray();
}

bool SetInputWakeThreshold(qintptr, int)
{
    return false;
}

#endif
