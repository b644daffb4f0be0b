/*
 * Shows a radio exchange on standard error: messages, the cable question, and an eight-step
 * progress bar redrawn in place with a carriage return. m_bar is -1 while no bar is on the line.
 * showProgress starts a bar only when standard error is a terminal, and each message or
 * closeProgress first ends the bar's line so that text never lands on it.
 */
#include "TerminalSink.h"

#include "Console.h"
#include "InterruptWatch.h"
#include "PortCatalog.h"
#include "PortOpenDiagnosis.h"
#include "PortOptionAdvice.h"
#include "TransferMessages.h"

namespace {
constexpr int BarSteps = 8;
}

TerminalSink::TerminalSink(Console &console, const QString &namedDevice)
    : m_console(console), m_namedDevice(namedDevice)
{
}

void TerminalSink::portOpenFailed(const QString &portText, QSerialPort::SerialPortError error)
{
    m_lastMessage = QStringLiteral("Error Opening Com Port");
    m_console.err(m_lastMessage);
    const PortOptionAdvice advice;
    // A device named on the command line is diagnosed as that device; otherwise the failure is put
    // to the port number.
    const QStringList details = m_namedDevice.isEmpty()
                                    ? DescribePortOpenFailure(portText, error, portCatalog(), advice)
                                    : DescribeDeviceOpenFailure(m_namedDevice, error, portCatalog(), advice);
    for (const QString &line : details)
        m_console.err(line);
}

bool TerminalSink::confirmCable(const QString &title)
{
    // Yes is the default, so nothing is asked unless a command has set Ask.
    if (m_cableAnswer == CableAnswer::Yes)
        return true;
    m_console.errText(QStringLiteral("%1: %2\nOK to go on? [Y/n] ").arg(title, TransferMessages::CablePrompt));
    const std::optional<QString> answer = m_console.readLine();
    if (!answer)
        m_console.err(QString());
    // No answer at all, such as at end of input, counts as n; an empty line, y, yes or ok agree,
    // in any case.
    const QString word = answer.value_or(QStringLiteral("n")).trimmed().toLower();
    return word.isEmpty() || word == u"y" || word == u"yes" || word == u"ok";
}

void TerminalSink::message(const TransferMessage &message)
{
    // Once Ctrl+C has ended the exchange, its time-outs say nothing true.
    if (InterruptWatch::interrupted())
        return;
    endBarLine();
    m_lastMessage = message.text;
    m_console.err(message.text);
}

void TerminalSink::showProgress(const QString &title)
{
    if (!m_console.errorIsTerminal())
        return;
    m_progressTitle = title;
    m_bar = 0;
    drawBar();
}

void TerminalSink::setProgress(int bar)
{
    // Ignored while no bar is shown, so progress on a non-terminal prints nothing, and also when
    // the step is unchanged, to spare a redraw.
    if (m_bar < 0 || bar == m_bar)
        return;
    m_bar = bar;
    drawBar();
}

void TerminalSink::closeProgress()
{
    endBarLine();
}

void TerminalSink::drawBar()
{
    // Example: step 3 draws "[###.....]" and 3*100/8 = 37 by integer division, padded to width 3
    // as " 37%".
    m_console.errText(QStringLiteral("\r%1 [%2%3] %4%")
                          .arg(m_progressTitle, QString(m_bar, u'#'), QString(BarSteps - m_bar, u'.'))
                          .arg(m_bar * 100 / BarSteps, 3));
}

void TerminalSink::endBarLine()
{
    if (m_bar < 0)
        return;
    m_bar = -1;
    m_console.errText(QStringLiteral("\n"));
}
