/*
 * Plans an output at construction and, for a device, FIFO or log, opens it at once through
 * OpenForWriting; write then sends bytes the planned way, and a refusal found at either step is
 * what every later write returns.
 */
#include "OutputTarget.h"

#include "CheckedFileWrite.h"
#include "SystemFileAccess.h"

#include <QDir>
#include <QFile>

OutputTarget::OutputTarget(const QString &path, OutputUse use) : m_path(path)
{
    const OutputFacts facts = OutputFactsOf(path);
    const OutputPlan plan = PlanOutput(path, use, facts);
    m_way = plan.way;
    m_refusal = plan.refusal;
    // Refused and ReplaceFile open nothing here; a replaced file is written whole only when write
    // is called.
    if (m_way != OutputWay::WriteInto && m_way != OutputWay::AppendToFile)
        return;
    m_file = std::make_unique<QFile>();
    const WriteOpening opening = OpenForWriting(*m_file, path, use);
    if (opening.error.isEmpty())
        return;
    // A failed opening turns the target into a refused one, and a FIFO without a reader gets its
    // own message.
    m_way = OutputWay::Refused;
    m_refusal = facts.kind == FileKind::Fifo && opening.noReader
                    ? QStringLiteral("%1 is a FIFO that no program reads; start its reader first.")
                          .arg(QDir::toNativeSeparators(path))
                    : QStringLiteral("%1 cannot be opened for writing: %2")
                          .arg(QDir::toNativeSeparators(path), opening.error);
    m_file.reset();
}

OutputTarget::~OutputTarget() = default;
OutputTarget::OutputTarget(OutputTarget &&) noexcept = default;
OutputTarget &OutputTarget::operator=(OutputTarget &&) noexcept = default;

QString OutputTarget::write(const QByteArray &bytes)
{
    switch (m_way) {
    case OutputWay::Refused:
        return m_refusal;
    case OutputWay::ReplaceFile:
        return WriteFileChecked(m_path, bytes);
    case OutputWay::AppendToFile:
    case OutputWay::WriteInto:
        break;
    }
    return WriteAtOnce(*m_file, bytes);
}
