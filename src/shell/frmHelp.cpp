/*
 * Builds the help window: a fixed-size list in a monospaced font and a Close button that closes
 * the window by name through the child-window registry. load centres the window, titles it with
 * the current HelpTopic without its first character, and fills the list with the lines HelpSection
 * reads from the help device for that topic.
 */
#include "frmHelp.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "CourierFont.h"
#include "HelpSection.h"
#include "modPublics.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int VisibleColumns = 45;
constexpr int VisibleLines = 12;
} // namespace

frmHelp::frmHelp(AppContext &context, QIODevice &helpFile, QWidget *parent)
    : ChildForm(parent), m_context(context), m_helpFile(helpFile), m_list(new QListWidget), m_close(new QPushButton)
{
    setObjectName(QStringLiteral("frmHelp"));
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setAccessibleName(QStringLiteral("Help text"));
    m_list->setFont(CourierFont(9.75));
    m_list->setUniformItemSizes(true);
    const QFontMetrics metrics(m_list->font());
    // Room for the lines of a well-kept help file beside the scroll bar a long section needs.
    const int frame = 2 * m_list->frameWidth() + 8;
    const int scrollBar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    // Width is the advance of 45 'M' characters plus the frame and the scroll-bar extent; height
    // is 12 rows of font height plus 2 pixels each, plus the frame.
    m_list->setFixedSize(metrics.horizontalAdvance(QString(VisibleColumns, u'M')) + frame + scrollBar,
                         (metrics.height() + 2) * VisibleLines + frame);

    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setText(QStringLiteral("Close"));
    connect(m_close, &QPushButton::clicked, this, [this] { m_context.children.close(Name); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
}

void frmHelp::load()
{
    m_context.children.CenterChild(*this);
    const QString &topic = m_context.pub.HelpTopic;
    setWindowTitle(QStringLiteral("KLV-480 Help:   ") + topic.mid(1));
    // Cleared first, so that loading again replaces the section instead of adding a second copy
    // below the first.
    m_list->clear();
    m_list->addItems(HelpSection(m_helpFile, topic));
    m_list->setAccessibleDescription(topic.mid(1));
}
