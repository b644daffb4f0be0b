#pragma once

#include "TransferSink.h"

class Console;

// An exchange with the radio on the terminal: messages on standard error in
// the window program's words, the cable question asked there (or answered
// by --yes), and a progress bar when standard error is a terminal.
class TerminalSink : public TransferSink
{
public:
    enum class CableAnswer { Ask, Yes };

    // `namedDevice`: the device given on the command line, empty where a port
    // number leads to it.
    TerminalSink(Console &console, const QString &namedDevice);

    void setCableAnswer(CableAnswer answer) { m_cableAnswer = answer; }
    // The last message of the exchange, to name a failure in a record.
    QString lastMessage() const { return m_lastMessage; }

    void portOpenFailed(const QString &portText, QSerialPort::SerialPortError error) override;
    bool confirmCable(const QString &title) override;
    void message(const TransferMessage &message) override;
    void prepareProgress(const QString &) override {}
    void showProgress(const QString &title) override;
    void setProgress(int bar) override;
    void closeProgress() override;

private:
    void drawBar();
    void endBarLine();

    Console &m_console;
    QString m_namedDevice;
    CableAnswer m_cableAnswer = CableAnswer::Yes;
    QString m_lastMessage;
    QString m_progressTitle;
    int m_bar = -1; // -1: no bar on the line
};
