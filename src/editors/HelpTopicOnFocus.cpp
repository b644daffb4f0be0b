/*
 * Maps watched controls to help topics and, as their event filter, copies a control's topic into
 * the bound shared string whenever that control gets the focus.
 */
#include "HelpTopicOnFocus.h"

#include <QEvent>
#include <QWidget>

HelpTopicOnFocus::HelpTopicOnFocus(QString &helpTopic, QObject *parent) : QObject(parent), m_helpTopic(helpTopic)
{
}

void HelpTopicOnFocus::watch(QWidget *control, const QString &topic)
{
    // Watching a control again replaces its topic.
    m_topics.insert(control, topic);
    control->installEventFilter(this);
}

bool HelpTopicOnFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto found = m_topics.constFind(watched);
        if (found != m_topics.constEnd())
            m_helpTopic = *found;
    }
    // The focus event is passed on, so the control still handles it.
    return QObject::eventFilter(watched, event);
}
