#include "ChannelCsvReader.h"
#include "ChannelCsvWriter.h"

#include <QTest>

class TestChannelCsvFile : public QObject
{
    Q_OBJECT

private slots:
    void readsRecords_data();
    void readsRecords();
    void keepsUnreadableRecordsWithTheirLine_data();
    void keepsUnreadableRecordsWithTheirLine();
    void refusesWhatIsNoChannelList_data();
    void refusesWhatIsNoChannelList();
    void findsColumnsByName();
    void writesWhatItReadsBack_data();
    void writesWhatItReadsBack();
    void writesCrLfAndQuotesOnlyWhereNeeded();
};

void TestChannelCsvFile::readsRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QStringList>("lastFields");

    const QStringList columns{"Location", "Frequency", "Comment"};
    QTest::newRow("LF") << QByteArray("Location,Frequency,Comment\n1,150.005,a\n2,151,b\n") << columns
                        << QList<int>{2, 3} << QStringList{"2", "151", "b"};
    QTest::newRow("CR LF") << QByteArray("Location,Frequency,Comment\r\n1,150.005,a\r\n2,151,b\r\n") << columns
                           << QList<int>{2, 3} << QStringList{"2", "151", "b"};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFLocation,Frequency,Comment\r\n1,150,a\r\n")
                                     << columns << QList<int>{2} << QStringList{"1", "150", "a"};
    QTest::newRow("no line end at the end") << QByteArray("Location,Frequency,Comment\n1,150,a") << columns
                                            << QList<int>{2} << QStringList{"1", "150", "a"};
    QTest::newRow("quoted comma") << QByteArray("Location,Frequency,Comment\n1,150,\"a, b\"\n") << columns
                                  << QList<int>{2} << QStringList{"1", "150", "a, b"};
    QTest::newRow("quoted quotes") << QByteArray("Location,Frequency,Comment\n1,150,\"say \"\"hi\"\"\"\n")
                                   << columns << QList<int>{2} << QStringList{"1", "150", "say \"hi\""};
    QTest::newRow("quoted line breaks")
        << QByteArray("Location,Frequency,Comment\r\n1,150,\"two\r\nlines\"\r\n2,151,\"x\ny\nz\"\r\n3,152,c\r\n")
        << columns << QList<int>{2, 4, 7} << QStringList{"3", "152", "c"};
    QTest::newRow("blank lines and empty records")
        << QByteArray("\n\nLocation,Frequency,Comment\n\n1,150,a\n,,\n   \n2,151,b\n") << columns << QList<int>{5, 8}
        << QStringList{"2", "151", "b"};
    QTest::newRow("blanks around unquoted fields") << QByteArray("Location , Frequency ,Comment\n 1 , 150.005 ,a\n")
                                                   << QStringList{"Location", "Frequency", "Comment"}
                                                   << QList<int>{2} << QStringList{"1", "150.005", "a"};
    QTest::newRow("UTF-8 text") << QByteArray("Location,Frequency,Comment\n1,150,\xC3\x9C\xE2\x82\xAC\n") << columns
                                << QList<int>{2} << QStringList{"1", "150", QString::fromUtf8("\xC3\x9C\xE2\x82\xAC")};
}

void TestChannelCsvFile::readsRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, columns);
    QFETCH(QList<int>, lines);
    QFETCH(QStringList, lastFields);

    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.read(bytes);
    QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
    QCOMPARE(table.columns, columns);
    QList<int> read;
    for (const ChannelCsvRow &row : table.rows) {
        QVERIFY2(row.unreadable.isEmpty(), qPrintable(row.unreadable));
        read << row.line;
    }
    QCOMPARE(read, lines);
    QCOMPARE(table.rows.constLast().fields, lastFields);
}

void TestChannelCsvFile::keepsUnreadableRecordsWithTheirLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("unreadableLines");
    QTest::addColumn<QList<int>>("readableLines");
    QTest::addColumn<QString>("why");

    QTest::newRow("text after a closing quote")
        << QByteArray("Location,Frequency\n1,\"150\"0\n2,151\n") << QList<int>{2} << QList<int>{3}
        << "quotes do not pair up";
    QTest::newRow("quote inside an unquoted field")
        << QByteArray("Location,Frequency\r\n1,15\"0\r\n2,151\r\n") << QList<int>{2} << QList<int>{3}
        << "quotes do not pair up";
    QTest::newRow("quoted field never closed")
        << QByteArray("Location,Frequency\n1,150\n2,\"151\n3,152\n") << QList<int>{3} << QList<int>{2}
        << "not closed";
    QTest::newRow("more fields than columns")
        << QByteArray("Location,Frequency\n1,150,x\n2,151\n") << QList<int>{2} << QList<int>{3}
        << "3 fields where the first line names 2";
    QTest::newRow("fewer fields than columns")
        << QByteArray("Location,Frequency,Comment\n1,150\n2,151,\n") << QList<int>{2} << QList<int>{3}
        << "2 fields where the first line names 3";
    QTest::newRow("after a record over several lines")
        << QByteArray("Location,Frequency,Comment\n1,150,\"a\nb\"\n2,\"x\"y,c\n3,152,d\n") << QList<int>{4}
        << QList<int>{2, 5} << "quotes do not pair up";
}

void TestChannelCsvFile::keepsUnreadableRecordsWithTheirLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, unreadableLines);
    QFETCH(QList<int>, readableLines);
    QFETCH(QString, why);

    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.read(bytes);
    QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
    QList<int> unreadable;
    QList<int> readable;
    for (const ChannelCsvRow &row : table.rows) {
        if (row.unreadable.isEmpty()) {
            readable << row.line;
        } else {
            unreadable << row.line;
            QVERIFY2(row.unreadable.contains(why), qPrintable(row.unreadable));
        }
    }
    QCOMPARE(unreadable, unreadableLines);
    QCOMPARE(readable, readableLines);
}

void TestChannelCsvFile::refusesWhatIsNoChannelList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QString noFrequency = QStringLiteral("no Frequency column");
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << "empty";
    QTest::newRow("only blank lines") << QByteArray("\r\n  \r\n\n") << "empty";
    QTest::newRow("header without Frequency") << QByteArray("Location,Name\n1,x\n") << noFrequency;
    QTest::newRow("header that cannot be read") << QByteArray("Loc\"ation,Frequency\n1,150\n") << noFrequency;
    QTest::newRow("binary with zero bytes") << QByteArray("K48\0\x01\x82\x0A", 7) << "not a text file";
    QTest::newRow("binary without zero bytes") << QByteArray("\x82\x0A\xA0\xA2\x01\xFF\xFE\"\r\x7F") << noFrequency;
}

void TestChannelCsvFile::refusesWhatIsNoChannelList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.read(bytes);
    QVERIFY2(table.error.contains(error), qPrintable(table.error));
    QVERIFY(table.rows.isEmpty());
}

void TestChannelCsvFile::findsColumnsByName()
{
    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.read("Comment,frequency, Tone \nx,150,TSQL\n");
    const ChannelCsvRow &row = table.rows.constFirst();
    QCOMPARE(table.value(row, QStringLiteral("Frequency")), QStringLiteral("150"));
    QCOMPARE(table.value(row, QStringLiteral("Tone")), QStringLiteral("TSQL"));
    QVERIFY(!table.hasColumn(QStringLiteral("Location")));
    QCOMPARE(table.value(row, QStringLiteral("Location")), QString());

    // The same reader reads a second file afresh.
    const ChannelCsvTable second = reader.read("Frequency\n151\n");
    QCOMPARE(second.columns, QStringList{"Frequency"});
    QCOMPARE(second.rows.size(), 1);
    QCOMPARE(second.rows.constFirst().line, 2);
}

void TestChannelCsvFile::writesWhatItReadsBack_data()
{
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("plain") << QStringList{"1", "150.005000", "", "TSQL"};
    QTest::newRow("comma") << QStringList{"1", "a, b", "c"};
    QTest::newRow("quotes") << QStringList{"\"", "say \"hi\"", "\"\""};
    QTest::newRow("line breaks") << QStringList{"a\r\nb", "c\nd", "e\rf"};
    QTest::newRow("blanks kept inside quotes") << QStringList{" a ", "b"};
    QTest::newRow("UTF-8") << QStringList{QString::fromUtf8("K\xC3\xB6ln \xE2\x82\xAC"), "x"};
}

void TestChannelCsvFile::writesWhatItReadsBack()
{
    QFETCH(QStringList, fields);

    QStringList header;
    for (qsizetype i = 0; i < fields.size(); ++i)
        header << (i == 0 ? QStringLiteral("Frequency") : QStringLiteral("C%1").arg(i));
    ChannelCsvWriter writer;
    writer.addRecord(header);
    writer.addRecord(fields);

    ChannelCsvReader reader;
    const ChannelCsvTable table = reader.read(writer.bytes());
    QCOMPARE(table.columns, header);
    QCOMPARE(table.rows.size(), 1);
    QCOMPARE(table.rows.constFirst().fields, fields);
}

void TestChannelCsvFile::writesCrLfAndQuotesOnlyWhereNeeded()
{
    ChannelCsvWriter writer;
    writer.addRecord({"Location", "Name", "Frequency"});
    writer.addRecord({"1", "", "150.005000"});
    writer.addRecord({"2", "a,\"b\"", QString::fromUtf8("\xC3\x9C")});
    QCOMPARE(writer.bytes(), QByteArray("Location,Name,Frequency\r\n"
                                        "1,,150.005000\r\n"
                                        "2,\"a,\"\"b\"\"\",\xC3\x9C\r\n"));
}

QTEST_GUILESS_MAIN(TestChannelCsvFile)
#include "tst_channelcsvfile.moc"
