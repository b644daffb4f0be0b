#include "frmDebug.h"

#include "AppContext.h"
#include "ChildWindows.h"
#include "CourierFont.h"
#include "HexDump.h"
#include "ImageHistory.h"
#include "modPublics.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>
#include <QtMath>

namespace {
constexpr int RowCharacters = 65;
constexpr int DocumentMargin = 2;
} // namespace

frmDebug::frmDebug(AppContext &context, QWidget *parent)
    : ChildForm(parent), m_context(context), m_label1(new QLabel), m_label2(new QLabel), m_text1(new QTextEdit)
{
    setObjectName(QStringLiteral("frmDebug"));
    setWindowTitle(QStringLiteral("Hexdump"));
    const QFont courier = CourierFont(9.75);
    const QFontMetrics metrics(courier);

    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setAccessibleName(QStringLiteral("Image bytes 0 to 127"));
    m_text1->setAccessibleDescription(QStringLiteral("Eight rows of sixteen bytes in hexadecimal, each row followed by "
                                                     "its bytes as characters."));
    m_text1->setFont(courier);
    m_text1->setReadOnly(true);
    m_text1->document()->setDocumentMargin(DocumentMargin);
    // The text has no line breaks: wrapping after 65 characters puts each
    // row on a line of its own.
    m_text1->setWordWrapMode(QTextOption::WordWrap);
    m_text1->setLineWrapMode(QTextEdit::FixedColumnWidth);
    m_text1->setLineWrapColumnOrWidth(RowCharacters);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sized by a dump of the same shape: eight rows, each one full row wide.
    m_text1->setPlainText(HexDumpText(ImageBytes{}));
    const int inset = m_text1->frameWidth() + DocumentMargin;
    m_text1->setFixedSize(metrics.horizontalAdvance(QString(RowCharacters, u'0')) + 2 * inset + 2,
                          qCeil(m_text1->document()->size().height()) + 2 * m_text1->frameWidth());

    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(courier);
    m_label1->setText(HexDumpHeading);
    m_label1->setIndent(inset);

    // One row number per line: the label is only wide enough for one, and in
    // the dump's font its lines stand level with the dump's rows.
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setFont(courier);
    m_label2->setText(HexDumpRowNumbers);
    m_label2->setWordWrap(true);
    m_label2->setTextFormat(Qt::RichText); // laid out as the dump's document is
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2->setContentsMargins(0, inset, 0, 0);
    m_label2->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00 ")));

    auto *layout = new QGridLayout(this);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(0);
    layout->addWidget(m_label1, 0, 1);
    layout->addWidget(m_label2, 1, 0);
    layout->addWidget(m_text1, 1, 1);

    // An undo or redo changes the image under the view.
    connect(&context.edits, &ImageHistory::restored, this,
            [this] { m_text1->setPlainText(HexDumpText(m_context.pub.RadioImage)); });
}

void frmDebug::load()
{
    m_context.children.CloseOtherForms(Name);
    m_context.children.CenterChild(*this);
    m_text1->setPlainText(HexDumpText(m_context.pub.RadioImage));
}
