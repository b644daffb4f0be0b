#pragma once

#include "SerialLink.h"

struct modPublics;

// A serial link whose answers come at chosen moments: some as soon as the
// program has written its first bytes, some only once TimedOut has turned
// true, that is at the very moment the time-out elapses. Everything it is
// given to write is kept.
class ScriptedLink : public SerialLink
{
public:
    ScriptedLink(const modPublics &pub, const QByteArray &answer, const QByteArray &answerAtTimeOut);

    // From now on the link reports a broken line.
    void breakLine() { m_failed = true; }
    // Bytes already waiting on the line, left over from before the command.
    void arrive(const QByteArray &bytes) { m_pending += bytes; }

    QByteArray written;

    bool setPortNumber(int) override { return true; }
    bool setSettings(const QString &) override { return true; }
    bool open() override;
    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }
    void setReadLength(int bytes) override { m_readLength = bytes; }
    void discardInput() override { m_pending.clear(); }
    void write(const QByteArray &bytes) override;
    int pendingCount() const override;
    QByteArray read() override;
    bool hasFailed() const override { return m_failed; }

private:
    const modPublics &m_pub;
    QByteArray m_answer;
    mutable QByteArray m_answerAtTimeOut;
    mutable QByteArray m_pending;
    int m_readLength = 0;
    bool m_open = false;
    bool m_failed = false;
};
