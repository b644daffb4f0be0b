/*
 * Table-driven checks of FleetTally's summary and FleetRadioResult's text. summary feeds each
 * listed outcome into a tally built with or without verifying, then compares the summary line and
 * radios(). resultText builds one result from an outcome, a written flag and differences, with a
 * fixed failure text, and compares text().
 */
#include "FleetTally.h"

#include <QTest>

// Lets FleetOutcome values sit in a QList test column.
Q_DECLARE_METATYPE(FleetOutcome)

// The summary of a fleet run counts each radio once, by how it ended, and
// never counts a radio that was not read back as verified.
class TestFleetTally : public QObject
{
    Q_OBJECT

private slots:
    void summary_data();
    void summary();
    void resultText_data();
    void resultText();
};

void TestFleetTally::summary_data()
{
    QTest::addColumn<bool>("verifying");
    QTest::addColumn<QList<FleetOutcome>>("outcomes");
    QTest::addColumn<QString>("summary");

    // Without verifying, the summary has only written and failed counts, and one radio is "radio",
    // not "radios".
    QTest::newRow("one radio") << false << QList<FleetOutcome>{FleetOutcome::Written}
                               << "1 radio: 1 written, 0 failed";
    QTest::newRow("one failed") << false << QList<FleetOutcome>{FleetOutcome::Failed} << "1 radio: 0 written, 1 failed";
    QTest::newRow("each way once")
        << true << QList<FleetOutcome>{FleetOutcome::Verified, FleetOutcome::Differs, FleetOutcome::Failed}
        << "3 radios: 1 written and verified, 1 written but different, 1 failed";
    // Interrupted has no count of its own and is counted as failed.
    QTest::newRow("interrupted counts as failed")
        << true << QList<FleetOutcome>{FleetOutcome::Verified, FleetOutcome::Interrupted}
        << "2 radios: 1 written and verified, 0 written but different, 1 failed";
    // No outcomes still gives the full wording, with zeros and the plural "radios".
    QTest::newRow("none") << true << QList<FleetOutcome>{}
                          << "0 radios: 0 written and verified, 0 written but different, 0 failed";
}

void TestFleetTally::summary()
{
    QFETCH(bool, verifying);
    QFETCH(QList<FleetOutcome>, outcomes);
    FleetTally tally(verifying);
    for (FleetOutcome outcome : outcomes) {
        FleetRadioResult result;
        result.outcome = outcome;
        tally.add(result);
    }
    QTEST(tally.summary(), "summary");
    QCOMPARE(tally.radios(), outcomes.size());
}

void TestFleetTally::resultText_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("differences");
    QTest::addColumn<QString>("text");
    QTest::newRow("verified") << int(FleetOutcome::Verified) << true << QStringList{} << "written, verified";
    // Only the part of each difference before its colon is shown, joined by ", ": "channel 3
    // frequency: 150.00000 -> 151.25000" becomes "channel 3 frequency".
    QTest::newRow("differs") << int(FleetOutcome::Differs) << true
                             << QStringList{"channel 3 frequency: 150.00000 -> 151.25000", "radio name: A -> B"}
                             << "written, differs in: channel 3 frequency, radio name";
    QTest::newRow("failed") << int(FleetOutcome::Failed) << false << QStringList{} << "failed: KLV-480 Timed Out!";
    // The same Failed outcome as the row above, but written=true turns "failed:" into "written,
    // verify failed:".
    QTest::newRow("read-back failed") << int(FleetOutcome::Failed) << true << QStringList{}
                                      << "written, verify failed: KLV-480 Timed Out!";
}

void TestFleetTally::resultText()
{
    QFETCH(int, outcome);
    FleetRadioResult result;
    result.outcome = static_cast<FleetOutcome>(outcome);
    QFETCH(bool, written);
    result.written = written;
    QFETCH(QStringList, differences);
    result.differences = differences;
    // The same failure text for every row; rows whose expected text leaves it out show that it is
    // ignored there.
    result.failure = QStringLiteral("KLV-480 Timed Out!");
    QTEST(result.text(), "text");
}

QTEST_GUILESS_MAIN(TestFleetTally)
#include "tst_fleettally.moc"
