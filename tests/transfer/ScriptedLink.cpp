/*
 * Plays a radio from two byte strings. The first write moves m_answer into m_pending. The first
 * pendingCount call made after TimedOut is set moves m_answerAtTimeOut there too. read then hands
 * out the pending bytes.
 */
#include "ScriptedLink.h"

#include "modPublics.h"

ScriptedLink::ScriptedLink(const modPublics &pub, const QByteArray &answer, const QByteArray &answerAtTimeOut)
    : m_pub(pub), m_answer(answer), m_answerAtTimeOut(answerAtTimeOut)
{
}

bool ScriptedLink::open()
{
    m_open = true;
    return true;
}

void ScriptedLink::write(const QByteArray &bytes)
{
    written += bytes;
    // The answer is cleared once moved, so only the first write receives it.
    m_pending += m_answer;
    m_answer.clear();
}

int ScriptedLink::pendingCount() const
{
    // These fields are mutable so that a const query can release the late answer at the moment the
    // time-out is seen.
    if (m_pub.TimedOut) {
        m_pending += m_answerAtTimeOut;
        m_answerAtTimeOut.clear();
    }
    return static_cast<int>(m_pending.size());
}

QByteArray ScriptedLink::read()
{
    // A read length of 0 takes everything pending. With length 1 and 3 bytes pending, one byte is
    // returned and 2 remain.
    const qsizetype count = m_readLength > 0 ? m_readLength : m_pending.size();
    const QByteArray taken = m_pending.left(count);
    m_pending.remove(0, taken.size());
    return taken;
}
