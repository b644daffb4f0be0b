/*
 * Checks PlanOutput, which decides how to write to a path from a described state of that path: its
 * kind, whether it is read-only, and whether its folder exists and can be written. The state is
 * passed as a value, so no file or folder is made. Each row checks the chosen way and the refusal
 * text, which is empty when the output is allowed. Every row uses the path /work/out/target, which
 * the refusal texts quote.
 */
#include "OutputPlan.h"

#include <QTest>

// Registered so the enums can be QTest data columns and be compared with QTEST.
Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(OutputUse)
Q_DECLARE_METATYPE(OutputWay)

// How an output is written, from what is at its path: the facts an
// administrator and an ordinary user meet, given rather than made.
class TestOutputPlan : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
};

void TestOutputPlan::plan_data()
{
    QTest::addColumn<OutputUse>("use");
    QTest::addColumn<FileKind>("kind");
    // readOnly describes the target itself; folderExists and folderWritable describe /work/out.
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<OutputWay>("way");
    QTest::addColumn<QString>("refusal");

    const OutputUse replace = OutputUse::Replace;
    const OutputUse append = OutputUse::Append;
    const OutputWay refused = OutputWay::Refused;
    QTest::newRow("new file") << replace << FileKind::Missing << false << true << true << OutputWay::ReplaceFile
                              << "";
    QTest::newRow("new log") << append << FileKind::Missing << false << true << true << OutputWay::AppendToFile << "";
    QTest::newRow("file") << replace << FileKind::Regular << false << true << true << OutputWay::ReplaceFile << "";
    QTest::newRow("log") << append << FileKind::Regular << false << true << true << OutputWay::AppendToFile << "";
    // A missing folder is refused before its writability is considered.
    QTest::newRow("no folder") << replace << FileKind::Missing << false << false << false << refused
                               << "The folder /work/out does not exist.";
    QTest::newRow("new file, folder not the user's") << replace << FileKind::Missing << false << true << false
                                                     << refused << "The folder /work/out cannot be written.";
    QTest::newRow("new log, folder not the user's") << append << FileKind::Missing << false << true << false
                                                    << refused << "The folder /work/out cannot be written.";
    // Replacing needs a file beside it; appending only the file itself.
    QTest::newRow("file, folder not the user's") << replace << FileKind::Regular << false << true << false << refused
                                                 << "The folder /work/out cannot be written.";
    // Appending to an existing file writes only that file, so an unwritable folder does not refuse
    // it.
    QTest::newRow("log, folder not the user's") << append << FileKind::Regular << false << true << false
                                                << OutputWay::AppendToFile << "";
    // A read-only target refuses replacing and appending alike, even though the folder is
    // writable.
    QTest::newRow("read-only file") << replace << FileKind::Regular << true << true << true << refused
                                    << "/work/out/target is read-only.";
    QTest::newRow("read-only log") << append << FileKind::Regular << true << true << true << refused
                                   << "/work/out/target is read-only.";
    // /dev/null for anyone: written into, never replaced, whatever the folder.
    for (const OutputUse use : {replace, append}) {
        // Each device row runs for both uses and is named with this prefix.
        const char *how = use == replace ? "replace" : "append";
        QTest::addRow("%s: character device, folder not the user's", how)
            << use << FileKind::CharacterDevice << false << true << false << OutputWay::WriteInto << "";
        QTest::addRow("%s: character device, folder writable", how)
            << use << FileKind::CharacterDevice << false << true << true << OutputWay::WriteInto << "";
        // The FIFO row is marked read-only and its folder unwritable, yet it is still written
        // into.
        QTest::addRow("%s: FIFO", how) << use << FileKind::Fifo << true << true << false << OutputWay::WriteInto << "";
        // Folders, block devices, sockets and other kinds are refused for both uses, each with its
        // own text.
        QTest::addRow("%s: folder", how) << use << FileKind::Folder << false << true << true << refused
                                         << "/work/out/target is a folder.";
        QTest::addRow("%s: block device", how) << use << FileKind::BlockDevice << false << true << true << refused
                                               << "/work/out/target is a block device (a disk), not a file.";
        QTest::addRow("%s: socket", how) << use << FileKind::Socket << false << true << true << refused
                                         << "/work/out/target is a socket, not a file.";
        QTest::addRow("%s: something else", how) << use << FileKind::Other << false << true << true << refused
                                                 << "/work/out/target is not a file.";
    }
}

void TestOutputPlan::plan()
{
    QFETCH(OutputUse, use);
    QFETCH(FileKind, kind);
    QFETCH(bool, readOnly);
    QFETCH(bool, folderExists);
    QFETCH(bool, folderWritable);
    // The facts are passed in the order kind, read-only, folder exists, folder writable.
    const OutputPlan plan =
        PlanOutput(QStringLiteral("/work/out/target"), use, {kind, readOnly, folderExists, folderWritable});
    // QTEST compares the value with the data column of the same name.
    QTEST(plan.way, "way");
    QTEST(plan.refusal, "refusal");
}

QTEST_GUILESS_MAIN(TestOutputPlan)
#include "tst_outputplan.moc"
