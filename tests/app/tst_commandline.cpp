#include "CommandLineAnswer.h"

#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
};

void TestCommandLine::answer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine"); // empty: no answer, the program starts
    const QString usage = QStringLiteral("Usage: klv480 [OPTION]");
    const QString version = QStringLiteral("klv480 (KLV-480 Programmer) " KLV480_VERSION);
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    QTest::newRow("after Qt's own options") << QStringList{"-platform", "offscreen", "--version"} << version;
    QTest::newRow("the first one asked wins") << QStringList{"--version", "--help"} << version;
    QTest::newRow("Qt's own options only") << QStringList{"-platform", "offscreen"} << QString();
    QTest::newRow("an unknown option") << QStringList{"--helpful"} << QString();
}

void TestCommandLine::answer()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const std::optional<QString> answer = CommandLineAnswer(arguments);
    QCOMPARE(answer.has_value(), !firstLine.isEmpty());
    if (answer) {
        QCOMPARE(answer->section(u'\n', 0, 0), firstLine);
        QVERIFY(answer->endsWith(u'\n'));
    }
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
