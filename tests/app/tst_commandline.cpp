/*
 * Checks AnswerCommandLine, which takes the arguments after the program name and either returns
 * nothing, so the program starts, or returns a text and an exit status. Rows cover help and
 * version, Qt's own options and their values being passed over, the first option asked winning,
 * and refusals with status 2. No QApplication is needed, so the test runs appless.
 */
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
    QTest::addColumn<int>("status");
    const QString usage = QStringLiteral("Usage: klv480 [OPTION]");
    // KLV480_VERSION is joined to the literal at compile time, so it must expand to a string
    // literal.
    const QString version = QStringLiteral("klv480 (KLV-480 Programmer) " KLV480_VERSION);
    QTest::newRow("none") << QStringList{} << QString() << 0;
    QTest::newRow("--help") << QStringList{"--help"} << usage << 0;
    QTest::newRow("-h") << QStringList{"-h"} << usage << 0;
    QTest::newRow("--version") << QStringList{"--version"} << version << 0;
    QTest::newRow("-v") << QStringList{"-v"} << version << 0;
    // Qt's options and their values are passed over before the program looks for its own options.
    QTest::newRow("after Qt's own options") << QStringList{"-platform", "offscreen", "--version"} << version << 0;
    QTest::newRow("the first one asked wins") << QStringList{"--version", "--help"} << version << 0;
    QTest::newRow("Qt's own options only") << QStringList{"-platform", "offscreen"} << QString() << 0;
    QTest::newRow("Qt's options with two dashes, with = and alone")
        << QStringList{"--platform", "offscreen", "-style=Fusion", "-reverse", "--session", "1234_5678"}
        << QString() << 0;
    // -qwindowtitle takes a value, so "--bogus" is consumed as that value and is not refused.
    QTest::newRow("a Qt option's value that looks like an option")
        << QStringList{"-qwindowtitle", "--bogus"} << QString() << 0;
    QTest::newRow("an unknown option") << QStringList{"--helpful"} << "klv480: unknown option \"--helpful\"" << 2;
    QTest::newRow("an unknown short option") << QStringList{"-x"} << "klv480: unknown option \"-x\"" << 2;
    QTest::newRow("an argument where none is taken")
        << QStringList{"radio.K48"} << "klv480: unexpected argument \"radio.K48\"" << 2;
    // Options are taken in order, so an unknown one refuses the run even when a valid one follows.
    QTest::newRow("unknown before --help") << QStringList{"--bogus", "--help"} << "klv480: unknown option \"--bogus\""
                                           << 2;
    QTest::newRow("unknown after Qt's own options")
        << QStringList{"-platform", "offscreen", "--bogus"} << "klv480: unknown option \"--bogus\"" << 2;
}

void TestCommandLine::answer()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments);
    // An empty firstLine in the table means no answer is expected.
    QCOMPARE(answer.has_value(), !firstLine.isEmpty());
    if (answer) {
        // section with 0, 0 takes the text before the first newline, for example "Usage: klv480
        // [OPTION]".
        QCOMPARE(answer->text.section(u'\n', 0, 0), firstLine);
        QVERIFY(answer->text.endsWith(u'\n'));
        // QTEST compares against the row's "status" column without a QFETCH.
        QTEST(answer->status, "status");
        // A refusal says how the program is used.
        if (answer->status != 0)
            QVERIFY(answer->text.contains(QStringLiteral("\nUsage: klv480 [OPTION]\n")));
    }
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
