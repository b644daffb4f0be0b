#pragma once

#include "OutputPlan.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

// A file a program writes its result to, looked at (and where it is written
// into, opened) before the work whose result it takes, so that a refusal
// costs nothing: a device or FIFO is opened at once, a FIFO without a reader
// refused at once, a log opened for appending.
class OutputTarget
{
public:
    OutputTarget(const QString &path, OutputUse use);
    ~OutputTarget();
    OutputTarget(OutputTarget &&) noexcept;
    OutputTarget &operator=(OutputTarget &&) noexcept;

    QString path() const { return m_path; }
    // Why nothing can be written here; empty when it can.
    QString refusal() const { return m_refusal; }

    // Replace: the whole file with WriteFileChecked, or straight into the
    // device or FIFO. Append: at the end, in one write to the system, so
    // that the lines of programs sharing a log never mix or go missing.
    // Returns why it failed; empty on success.
    QString write(const QByteArray &bytes);

private:
    QString m_path;
    OutputWay m_way = OutputWay::Refused;
    QString m_refusal;
    std::unique_ptr<QFile> m_file; // open for WriteInto and AppendToFile
};
