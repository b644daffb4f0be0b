/*
 * Checks ChannelCsvReader and ChannelCsvWriter with Qt Test data-driven slots, where each *_data
 * slot builds rows of raw bytes and expected results and the slot of the same name fetches and
 * checks them. The reader turns bytes (read) or text with a given column list (readText) into a
 * ChannelCsvTable. Problems with the whole file go in table.error and leave rows empty. A record
 * that cannot be parsed stays in table.rows with its starting line and a reason in
 * ChannelCsvRow::unreadable. Writer tests feed records through addRecord and either compare
 * bytes() with fixed text or read them back.
 */
#include "ChannelCsvReader.h"
#include "ChannelCsvWriter.h"

#include <QStringEncoder>
#include <QTest>

namespace {

// The text as "Unicode text" is saved: UTF-16 with a byte-order mark.
QByteArray Utf16(const QString &text, QStringConverter::Encoding byteOrder)
{
    // WriteBom makes the encoder put the byte-order mark first, so these inputs test the reader's
    // detection of UTF-16 and its byte order from the mark alone.
    QStringEncoder encoder(byteOrder, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

// QTEST_GUILESS_MAIN runs every private slot in declaration order; each *_data slot supplies the
// rows for the slot whose name lacks the suffix.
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
    void readsRowsWithoutAHeaderLine();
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

    // Expected header for most rows; rows whose header differs pass their own list.
    const QStringList columns{"Location", "Frequency", "Comment"};
    QTest::newRow("LF") << QByteArray("Location,Frequency,Comment\n1,150.005,a\n2,151,b\n") << columns
                        << QList<int>{2, 3} << QStringList{"2", "151", "b"};
    QTest::newRow("CR LF") << QByteArray("Location,Frequency,Comment\r\n1,150.005,a\r\n2,151,b\r\n") << columns
                           << QList<int>{2, 3} << QStringList{"2", "151", "b"};
    // The UTF-8 byte-order mark must be dropped before the header is split, or the first column
    // name would not be "Location".
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFLocation,Frequency,Comment\r\n1,150,a\r\n")
                                     << columns << QList<int>{2} << QStringList{"1", "150", "a"};
    // A last record without a line end is still a record.
    QTest::newRow("no line end at the end") << QByteArray("Location,Frequency,Comment\n1,150,a") << columns
                                            << QList<int>{2} << QStringList{"1", "150", "a"};
    QTest::newRow("quoted comma") << QByteArray("Location,Frequency,Comment\n1,150,\"a, b\"\n") << columns
                                  << QList<int>{2} << QStringList{"1", "150", "a, b"};
    // Inside quotes a doubled quote reads as one quote character.
    QTest::newRow("quoted quotes") << QByteArray("Location,Frequency,Comment\n1,150,\"say \"\"hi\"\"\"\n")
                                   << columns << QList<int>{2} << QStringList{"1", "150", "say \"hi\""};
    QTest::newRow("quoted line breaks")
        << QByteArray("Location,Frequency,Comment\r\n1,150,\"two\r\nlines\"\r\n2,151,\"x\ny\nz\"\r\n3,152,c\r\n")
        << columns << QList<int>{2, 4, 7} << QStringList{"3", "152", "c"};
    QTest::newRow("blank lines and empty records")
        << QByteArray("\n\nLocation,Frequency,Comment\n\n1,150,a\n,,\n   \n2,151,b\n") << columns << QList<int>{5, 8}
        << QStringList{"2", "151", "b"};
    // Blanks around unquoted fields are trimmed in the header and in records alike.
    QTest::newRow("blanks around unquoted fields") << QByteArray("Location , Frequency ,Comment\n 1 , 150.005 ,a\n")
                                                   << QStringList{"Location", "Frequency", "Comment"}
                                                   << QList<int>{2} << QStringList{"1", "150.005", "a"};
    QTest::newRow("UTF-8 text") << QByteArray("Location,Frequency,Comment\n1,150,\xC3\x9C\xE2\x82\xAC\n") << columns
                                << QList<int>{2} << QStringList{"1", "150", QString::fromUtf8("\xC3\x9C\xE2\x82\xAC")};
    // A lone CR ends a line just as LF and CR LF do.
    QTest::newRow("lone CR line ends") << QByteArray("Location,Frequency,Comment\r1,150,a\r2,151,b\r") << columns
                                       << QList<int>{2, 3} << QStringList{"2", "151", "b"};

    // The separator is the one that gives the header a Frequency column.
    QTest::newRow("semicolons, commas in a field")
        << QByteArray("Location;Frequency;Comment\r\n1;150;a, b\r\n2;151;\"c;\r\nd\"\r\n") << columns
        << QList<int>{2, 3} << QStringList{"2", "151", "c;\r\nd"};
    QTest::newRow("tabs, blanks around fields")
        << QByteArray("Location\tFrequency\tComment\r\n 1 \t 150 \t\"a\tb\"\r\n2\t151\t\r\n") << columns
        << QList<int>{2, 3} << QStringList{"2", "151", ""};
    // Split on commas, this header would have more fields, but none of them would be exactly
    // "Frequency". Semicolons are taken because they yield that column; the field count does not
    // decide.
    QTest::newRow("semicolons though commas split the header more")
        << QByteArray("Location;Frequency;Name, Comment, Notes, More\n1;150;a\n")
        << QStringList{"Location", "Frequency", "Name, Comment, Notes, More"} << QList<int>{2}
        << QStringList{"1", "150", "a"};
    // Same rule the other way: only commas give a Frequency column, so the semicolons stay inside
    // the third name.
    QTest::newRow("commas though semicolons split the header more")
        << QByteArray("Location,Frequency,Comment;a;b;c\n1,150,x\n")
        << QStringList{"Location", "Frequency", "Comment;a;b;c"} << QList<int>{2} << QStringList{"1", "150", "x"};
    // Quotes around header names are removed before names are matched.
    QTest::newRow("quoted header") << QByteArray("\"Location\";\"Frequency\";\"Comment\"\n\"1\";\"150\";\"a,b\"\n")
                                   << columns << QList<int>{2} << QStringList{"1", "150", "a,b"};
    QTest::newRow("empty spreadsheet rows before the header")
        << QByteArray(";;\n\"\";;\nLocation;Frequency;Comment\n1;150;a\n") << columns << QList<int>{4}
        << QStringList{"1", "150", "a"};
    // A header with no separator at all is one column and is still accepted.
    QTest::newRow("one column") << QByteArray("Frequency\n150\n") << QStringList{"Frequency"} << QList<int>{2}
                                << QStringList{"150"};

    // The encodings spreadsheets save in.
    const QString tabbed = QStringLiteral("Location\tFrequency\tComment\r\n1\t150\t\u00DC\u20AC\r\n");
    const QStringList lastFields{"1", "150", QStringLiteral("\u00DC\u20AC")};
    QTest::newRow("UTF-16LE with byte-order mark")
        << Utf16(tabbed, QStringConverter::Utf16LE) << columns << QList<int>{2} << lastFields;
    QTest::newRow("UTF-16BE with byte-order mark")
        << Utf16(tabbed, QStringConverter::Utf16BE) << columns << QList<int>{2} << lastFields;
}

// Every row of these inputs must be readable; the line numbers of all rows are collected and
// compared in order, then the fields of the last row.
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

// why is a substring that the unreadable reason of every bad row must contain; the readable and
// unreadable line lists must both match exactly.
void TestChannelCsvFile::keepsUnreadableRecordsWithTheirLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("unreadableLines");
    QTest::addColumn<QList<int>>("readableLines");
    QTest::addColumn<QString>("why");

    // Text after a closing quote, or a quote inside an unquoted field, makes the record unreadable
    // without stopping the reading of later lines.
    QTest::newRow("text after a closing quote")
        << QByteArray("Location,Frequency\n1,\"150\"0\n2,151\n") << QList<int>{2} << QList<int>{3}
        << "quotes do not pair up";
    QTest::newRow("quote inside an unquoted field")
        << QByteArray("Location,Frequency\r\n1,15\"0\r\n2,151\r\n") << QList<int>{2} << QList<int>{3}
        << "quotes do not pair up";
    QTest::newRow("quoted field never closed")
        << QByteArray("Location,Frequency\n1,150\n2,\"151\n3,152\n") << QList<int>{3} << QList<int>{2}
        << "not closed";
    // The reason names the field count and the header's column count, for example 3 fields against
    // 2 columns.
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

// table.error stays empty here: a bad record never fails the whole file.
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

// Each expected error is matched as a substring of table.error, and no rows may come back.
void TestChannelCsvFile::refusesWhatIsNoChannelList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QString noFrequency = QStringLiteral("no Frequency column");
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << "empty";
    QTest::newRow("only blank lines") << QByteArray("\r\n  \r\n\n") << "empty";
    QTest::newRow("header without Frequency") << QByteArray("Location,Name\n1,x\n") << noFrequency;
    // A header that cannot be parsed is reported as having no Frequency column, not with a
    // separate reason.
    QTest::newRow("header that cannot be read") << QByteArray("Loc\"ation,Frequency\n1,150\n") << noFrequency;
    // The explicit length keeps the bytes after the embedded zero; a zero byte marks the input as
    // not text.
    QTest::newRow("binary with zero bytes") << QByteArray("K48\0\x01\x82\x0A", 7) << "not a text file";
    // Without a zero byte, arbitrary bytes are decoded as text and fail only at the header check.
    QTest::newRow("binary without zero bytes") << QByteArray("\x82\x0A\xA0\xA2\x01\xFF\xFE\"\r\x7F") << noFrequency;
    QTest::newRow("semicolons without Frequency") << QByteArray("Location;Name\n1;x\n") << noFrequency;
    // A UTF-16 byte-order mark with nothing after it counts as empty, like the UTF-8 one.
    QTest::newRow("only a UTF-16 byte-order mark") << QByteArray("\xFF\xFE") << "empty";
    QTest::newRow("UTF-16 blank lines") << Utf16(QStringLiteral("\r\n \r\n"), QStringConverter::Utf16BE) << "empty";
    QTest::newRow("UTF-16 without Frequency")
        << Utf16(QStringLiteral("Location\tName\r\n1\tx\r\n"), QStringConverter::Utf16LE) << noFrequency;
    // UTF-16 of plain text is full of zero bytes, yet those inputs pass as text. This row shows
    // that a zero character in the decoded text is what marks a file as binary.
    QTest::newRow("UTF-16 with a zero character")
        << Utf16(QStringLiteral("Frequency\n15") + QChar(0) + u'0', QStringConverter::Utf16LE) << "not a text file";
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

// Header names match whatever their letter case and surrounding blanks: "frequency" and " Tone "
// are found as "Frequency" and "Tone". A column the header lacks gives a null QString from value.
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

void TestChannelCsvFile::readsRowsWithoutAHeaderLine()
{
    // A block copied from a spreadsheet: its own separator, no header.
    const QStringList columns{"Location", "Comment", "Frequency"};
    ChannelCsvReader reader;
    // Commas are chosen although the quoted second field holds four semicolons. Semicolons inside
    // quotes do not count toward choosing the separator.
    const ChannelCsvTable table = reader.readText("\n1,\"a;b;c;d;e\",150\n2,x\n3,,152", columns);
    QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
    QCOMPARE(table.columns, columns);
    QCOMPARE(table.rows.size(), 3);
    QCOMPARE(table.rows.at(0).line, 2);
    QCOMPARE(table.rows.at(0).fields, (QStringList{"1", "a;b;c;d;e", "150"}));
    // With a given column list the mismatch reason speaks of the list's columns, not of the first
    // line.
    QCOMPARE(table.rows.at(1).unreadable, QStringLiteral("it has 2 fields where the list has 3 columns"));
    QCOMPARE(table.value(table.rows.at(2), QStringLiteral("Frequency")), QStringLiteral("152"));

    // Tabs, as spreadsheets copy, and a row that names Frequency is a row.
    const ChannelCsvTable tabbed = reader.readText("Frequency\tx\t151\r\n", columns);
    QCOMPARE(tabbed.rows.size(), 1);
    QCOMPARE(tabbed.rows.constFirst().fields, (QStringList{"Frequency", "x", "151"}));
}

// Each row is written as one record under a header and must read back field for field.
void TestChannelCsvFile::writesWhatItReadsBack_data()
{
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("plain") << QStringList{"1", "150.005000", "", "TSQL"};
    QTest::newRow("comma") << QStringList{"1", "a, b", "c"};
    QTest::newRow("quotes") << QStringList{"\"", "say \"hi\"", "\"\""};
    QTest::newRow("line breaks") << QStringList{"a\r\nb", "c\nd", "e\rf"};
    // The reader trims blanks around unquoted fields, so the writer has to quote " a " for its
    // blanks to survive the round trip.
    QTest::newRow("blanks kept inside quotes") << QStringList{" a ", "b"};
    QTest::newRow("UTF-8") << QStringList{QString::fromUtf8("K\xC3\xB6ln \xE2\x82\xAC"), "x"};
}

// The first column is named Frequency so the reader accepts the file; the other columns are named
// C1, C2 and so on, matching the number of fields.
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

// Records are joined by commas, and every record ends in CR LF, the last one too. Quotes appear
// only around a field holding a comma or quote, with inner quotes doubled. Empty and non-ASCII
// fields stay unquoted, and no byte-order mark is written.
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

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestChannelCsvFile)
#include "tst_channelcsvfile.moc"
