#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

// Sets the shared help topic when a watched control gets the focus, so that
// the help window shows the section of the field in use.
class HelpTopicOnFocus : public QObject
{
public:
    HelpTopicOnFocus(QString &helpTopic, QObject *parent);

    void watch(QWidget *control, const QString &topic);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString &m_helpTopic;
    QHash<const QObject *, QString> m_topics;
};
