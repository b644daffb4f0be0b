#pragma once

#include "RadioImage.h"

#include <QSerialPort>
#include <QString>

enum class TransferIcon { None, Critical };

// A message of an exchange: its text, the stop icon where the message warns
// of damaged data, and its title (empty: the program's own title).
struct TransferMessage
{
    TransferMessage(const QString &text, TransferIcon icon = TransferIcon::None, const QString &title = QString())
        : text(text), icon(icon), title(title)
    {
    }

    QString text;
    TransferIcon icon;
    QString title;
};

// Where an exchange with the radio reports: each program shows the cable
// question, the messages and the progress of the data phase its own way.
class TransferSink
{
public:
    virtual ~TransferSink() = default;

    // The port of this text did not open, with this error; nothing else has
    // happened.
    virtual void portOpenFailed(const QString &portText, QSerialPort::SerialPortError error) = 0;
    // The cable question under the command's title; false when the user declines.
    virtual bool confirmCable(const QString &title) = 0;
    virtual void message(const TransferMessage &message) = 0;
    // The cable question was answered and these bytes, checksum included,
    // are about to go to the radio: a program may keep them. Nothing else
    // has gone out yet.
    virtual void aboutToSend(const ImageBytes &image) { Q_UNUSED(image); }

    // The request is on the line: a progress display may get ready, unseen,
    // for the title it will show.
    virtual void prepareProgress(const QString &title) = 0;
    // Shows the progress display under this title with the bar at 0.
    virtual void showProgress(const QString &title) = 0;
    // The bar at 1 to 8 while the n-th group of 16 image bytes is under way.
    virtual void setProgress(int bar) = 0;
    // Closing a display that is not shown does nothing.
    virtual void closeProgress() = 0;
};
