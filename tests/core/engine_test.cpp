// The engine on its own, without a screen: saved games as bytes, the code page they are written
// in, and arithmetic that holds at the limits of a game value.
#include "core/cp1251.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/os/cp1251_table.h"
#include "core/save_file.h"
#include "tests/support/registry.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <limits>

namespace {
constexpr qint32 top = std::numeric_limits<qint32>::max();
constexpr qint32 bottom = std::numeric_limits<qint32>::min();

QByteArray seed(const QString &name) {
    QFile file(QStringLiteral(":/seed/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class EngineTest : public QObject {
    Q_OBJECT

private slots:
    // A player's saved game goes through the game's values and comes out the same bytes.
    void seedSavesComeBackByteForByte_data() {
        QTest::addColumn<QString>("name");
        const QStringList seeds = QDir(QStringLiteral(":/seed")).entryList(QDir::Files);
        QVERIFY(!seeds.isEmpty());
        for (const QString &name : seeds)
            QTest::newRow(qPrintable(name)) << name;
    }
    void seedSavesComeBackByteForByte() {
        QFETCH(QString, name);
        const QByteArray bytes = seed(name);
        QVERIFY(bytes.endsWith("\r\n"));
        const std::optional<SaveRecord> record = DecodeSave(bytes);
        QVERIFY(record.has_value());
        GameState game;
        PutRecordIntoGame(*record, game);
        SaveRecord again = RecordFromGame(game);
        again.ClockInterval = record->ClockInterval;
        again.JobWord = record->JobWord;
        again.StatusWord = record->StatusWord;
        QCOMPARE(EncodeSave(again), bytes);
    }

    // A file with a line that is no 32-bit number is refused whole, naming that line.
    void badNumbersRefuseTheFile_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("letters") << QByteArray("15x");
        QTest::newRow("past the limit") << QByteArray("2147483648");
        QTest::newRow("empty") << QByteArray("");
    }
    void badNumbersRefuseTheFile() {
        QFETCH(QByteArray, line);
        QList<QByteArray> lines = seed(QStringLiteral("rich.tri")).split('\n');
        QVERIFY(lines.size() > 2);
        lines[2] = line + '\r'; // the third line holds a number in every save
        QString badInteger = QStringLiteral("(untouched)");
        QVERIFY(!DecodeSave(lines.join('\n'), &badInteger).has_value());
        QCOMPARE(badInteger, QString::fromLatin1(line));
    }

    // The browser's table of Windows-1251 reads and writes every byte as this system's own
    // converter does, so a game saved in a browser is the file a desktop game reads.
    void codePageTableIsTheSystemsCodePage() {
        QByteArray everyByte;
        for (int byte = 0; byte < 256; ++byte)
            everyByte.append(static_cast<char>(byte));
        const QString system = FromCp1251(everyByte);
        const QString table = TableDecodeCp1251(everyByte);
        QCOMPARE(table.size(), 256);
        QCOMPARE(system.size(), 256);
        for (int byte = 0; byte < 256; ++byte)
            QVERIFY2(table.at(byte) == system.at(byte),
                     qPrintable(QStringLiteral("byte 0x%1: the table has U+%2, the system U+%3")
                                    .arg(byte, 2, 16, QLatin1Char('0'))
                                    .arg(table.at(byte).unicode(), 4, 16, QLatin1Char('0'))
                                    .arg(system.at(byte).unicode(), 4, 16, QLatin1Char('0'))));
        // Back again: every character the code page has, to its byte.
        QString letters;
        for (int byte = 0; byte < 256; ++byte)
            letters.append(table.at(byte));
        bool tableWhole = false;
        QCOMPARE(TableEncodeCp1251(letters, &tableWhole), ToCp1251(letters));
        QVERIFY(tableWhole);
        // A character it lacks is lost in both.
        const QString lacking = QStringLiteral("Ω ü");
        QCOMPARE(TableEncodeCp1251(lacking, &tableWhole), QByteArray("? ?"));
        QVERIFY(!tableWhole);
        QVERIFY(!FitsCp1251(lacking));
    }

    // Game values are held at the 32-bit limits instead of wrapping round.
    void arithmeticHoldsAtTheLimits_data() {
        QTest::addColumn<qint32>("sum");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("money past the top") << SatAdd(top, 1) << top;
        QTest::newRow("debt past the bottom") << SatSub(bottom, 1) << bottom;
        QTest::newRow("a product past the top") << SatMul(65536, 65536) << top;
        QTest::newRow("a negative product") << SatMul(-65536, 65536) << bottom;
        QTest::newRow("an ordinary sum") << SatAdd(1500, -250) << 1250;
        QTest::newRow("the count of the bottom") << CountOf(bottom) << top;
        QTest::newRow("the count of a debt") << CountOf(-1234) << 1234;
    }
    void arithmeticHoldsAtTheLimits() {
        QFETCH(qint32, sum);
        QFETCH(qint32, expected);
        QCOMPARE(sum, expected);
    }

    // The Russian game writes its numbers as plain digits, a sign where there is one.
    void russianNumbersStayPlainDigits() {
        QCOMPARE(GameLanguage(), QStringLiteral("ru"));
        QCOMPARE(ShownNumber(45000), QStringLiteral("45000"));
        QCOMPARE(Signed(QStringLiteral("долг 1234 пиастров"), -1234),
                 QStringLiteral("долг -1234 пиастров"));
        QCOMPARE(Percent(75), QStringLiteral("75%"));
    }
};

TRITONIA_TEST(EngineTest);
#include "engine_test.moc"
