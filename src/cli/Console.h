#pragma once

#include <QString>

#include <optional>

// The terminal or the pipes of the run: data on standard output, messages,
// questions and progress on standard error, answers from standard input.
class Console
{
public:
    Console();

    void out(const QString &line);
    // Bytes on standard output as they are, such as a file's contents; false
    // when they could not all be written (a closed pipe, a full disk).
    bool outBytes(const QByteArray &bytes);
    // Why something written to standard output was lost, the first time;
    // empty while all of it went out.
    QString outputFailure() const { return m_outputFailure; }
    void err(const QString &line);
    // Text on standard error without an end of line: a question, a bar.
    void errText(const QString &text);
    // A line of standard input without its end of line; none at its end or
    // when Ctrl+C broke off the reading.
    std::optional<QString> readLine();

    bool inputIsTerminal() const { return m_inputIsTerminal; }
    bool errorIsTerminal() const { return m_errorIsTerminal; }

private:
    void noteOutput(bool written);

    bool m_inputIsTerminal;
    bool m_errorIsTerminal;
    QString m_outputFailure;
};
