// Saved games: the file a save writes, what a load puts back, and the files a load refuses.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/save_file.h"
#include "core/timers.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <memory>
#include <sys/resource.h>
#endif

namespace {
// Both the save and the load dialog must offer this same filter; freshGameSavesExactlyAndLoadsBack
// compares each of them with it.
const QString filter = QStringLiteral("Файлы игры \"Тритония\" (*.tri)");

// A fresh game named Аноним saved before its first day, as Windows-1251 bytes.
const QByteArray freshSave = "\xC0\xED\xEE\xED\xE8\xEC\r\n" // Аноним
                             "0\r\n15\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                             "\r\n123\r\n"
                             "0\r\n0\r\n0\r\n0\r\n0\r\n"
                             "\r\n\r\n\r\n"
                             "0\r\nbegin\r\n1\r\n1\r\n1645\r\n6000\r\n"
                             "\xC1\xE5\xE7\xF0\xE0\xE1\xEE\xF2\xED\xFB\xE9\r\n" // Безработный
                             "\xCF\xEE\xEF\xF0\xEE\xF8\xE0\xE9\xEA\xE0\r\n"; // Попрошайка

// A file that will not open yields a marker text instead of ending the test, so the byte
// comparison that follows fails and shows why. The marker has no line end, so it can't pass for a
// save.
QByteArray readAll(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot be read)";
    return file.readAll();
}

// QVERIFY and QCOMPARE return from this helper alone: after a failed write the calling test is
// marked failed but still runs on. The file is closed when the helper returns, so the bytes are on
// disk before a load opens the path.
void writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything a load may touch, to see that a refused file touched nothing.
struct Snapshot {
    // The game's values in their encoded form, so one comparison covers whatever a save holds.
    // Fields a save leaves out, such as DebtDays, are not watched here.
    QByteArray values;
    QStringList labels;
    // Interval and running state are kept apart because an interval alone does not tell whether
    // the clock ticks: a load of 0 stops it.
    int interval;
    bool clockRunning;
    // The defaulted comparison goes member by member, so a member added here is compared without
    // further work, provided takeSnapshot fills it.
    bool operator==(const Snapshot &) const = default;
};

// Reads the game and the main window without changing either, so it can be taken before and after
// an action and compared. Label15, Label21 and Label23 are left out: a load does not write them.
Snapshot takeSnapshot() {
    SaveRecord record = RecordFromGame(Game);
    QStringList labels;
    for (QLabel *label : {Form1->Label18, Form1->Label19, Form1->Label20, Form1->Label24,
                          Form1->Label25, Form1->Label26, Form1->Label27, Form1->Label9})
        labels << label->text();
    // The strike-out of Label8 is part of its font, not its text, so it joins the list as "0" or
    // "1". The three speed labels below likewise differ by colour and are stored as colour names.
    labels << QString::number(Form1->Label8->font().strikeOut());
    for (QLabel *label : {Form1->Label31, Form1->Label32, Form1->Label33})
        labels << TextColour(label).name();
    // The values go in by position and must follow the order in which Snapshot declares its
    // members.
    return {EncodeSave(record), labels, Form1->Timer1->interval(), Form1->Timer1->isActive()};
}

// A rich game: a unique ship, money and debt below zero, Cyrillic names, a contract, a gang.
void setRichGame() {
    // Nearly every value differs from the one in freshSave, so a field that a save or load skips
    // or mixes up with its neighbour shows in a comparison.
    Game.PlayerName = QStringLiteral("Джек Воробей");
    Game.Money = -1234;
    Game.Mood = 22;
    Game.JobId = 5;
    Game.StatusId = 5;
    Game.Rating = 321;
    Game.ItemLevel = 4;
    Game.Salary = 100;
    Game.ShipType = 12;
    Game.Sails = 0;
    Game.Hull = 87;
    Game.Crew = 250;
    Game.CargoReward = 1500;
    Game.CargoIslandIndex = 3;
    Game.CargoIsland = QStringLiteral("о. Ямайка");
    Game.CargoTaken = true;
    Game.Debt = -50;
    Game.Deposit = 777;
    Game.GangSize = 5;
    Game.ColdWeaponId = 2;
    Game.FirearmId = 6;
    Game.GangName = QStringLiteral("Чёрная метка");
    Game.ColdWeaponName = QStringLiteral("Сабля");
    Game.FirearmName = QStringLiteral("Мушкет");
    Game.MarketVisits = 9;
    Game.GangExists = true;
    Game.Day = 17;
    Game.Month = 11;
    Game.Year = 1650;
    // "Купец" and "Бизнес-мэн" on the panel, written as the job office writes them.
    Form1->ShowJob();
    // Choosing the third speed sets the interval to 1500 and turns Label33 red, so the clock, too,
    // differs from the 6000 of a fresh game.
    Form1->Label33Click();
}

// A whole save file with one line replaced (1-based), or cut after a number of lines.
QByteArray freshWithLine(int line, const QByteArray &text) {
    QList<QByteArray> lines = freshSave.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

// Keeps whole lines with their CR LF, so the result ends cleanly after the last one kept. For
// example, 30 keeps everything through the interval 6000 and drops the two closing texts. The
// count may not exceed the lines freshSave has.
QByteArray freshCutAfter(int lines) {
    QByteArray bytes;
    const QList<QByteArray> all = freshSave.split('\n');
    for (int i = 0; i < lines; ++i)
        bytes += all[i] + '\n';
    return bytes;
}

// A save that cannot be written while this lives. On Linux files may grow no further than a few
// bytes, as on a full disk; Windows has no such limit, so there another program holds the old
// file open, and the new one cannot take its place.
#ifdef Q_OS_WIN
struct RefusedSave {
    HANDLE held;
    // The handle shares reading but neither writing nor deleting, so Windows refuses to replace
    // the file while the handle is open, yet a test can still read it. The temporary path string
    // lives until CreateFileW returns, which is as long as its pointer is needed.
    explicit RefusedSave(const QString &oldFile)
        : held(CreateFileW(
              reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(oldFile).utf16()),
              GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~RefusedSave() { CloseHandle(held); }
};
#elif defined(Q_OS_WASM)
// A browser knows no limit to a file's size: the folder is made read-only instead, so the new
// file cannot be made beside the old one.
struct RefusedSave {
    // Declared before the permissions because members are initialised in declaration order and the
    // second one is read from this path.
    QString folder;
    QFileDevice::Permissions old;
    explicit RefusedSave(const QString &oldFile)
        : folder(QFileInfo(oldFile).absolutePath()), old(QFile::permissions(folder)) {
        // Reading and entering the folder stay allowed, so the old save can still be opened; what
        // is taken away is making new entries.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~RefusedSave() { QFile::setPermissions(folder, old); }
};
#else
// The limit holds for the whole process, not for one file, so the old file's path is not needed.
// Keep the object's scope as short as the save itself, since any other file written meanwhile is
// limited as well.
struct RefusedSave {
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
    explicit RefusedSave(const QString &) {
        getrlimit(RLIMIT_FSIZE, &old);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error the save can report. This has to be in place before the limit
        // is lowered.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        // Only the soft limit goes down. The hard one stays as it was, so the destructor may raise
        // the soft limit again without special rights. Sixteen bytes are fewer than a save needs:
        // its thirteen numbers after the name alone take more.
        limit.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order: the signal stays ignored until the old limit is back.
    ~RefusedSave() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
};
#endif
} // namespace

// Drives saving and loading through the main window's menu actions, with the harness answering the
// file dialogs and collecting the messages. Most tests compare the written bytes with freshSave,
// or a snapshot taken before a load with one taken after it. The game and the window are shared
// state, so a test that needs other values sets them first and then acts.
class SaveFileTest : public GameTest {
    Q_OBJECT

public:
    SaveFileTest() : GameTest(Start::NewGame, QString()) {}

protected:
    void prepare() override { QVERIFY(dir.isValid()); }
    // Several tests check that the folder is empty or holds exactly one file, so nothing may stay
    // behind for the next one. The folder itself is made again because the QTemporaryDir object
    // goes on pointing at the same path.
    void finish() override {
        RemoveSavedGames(dir.path());
        QDir().mkpath(dir.path());
    }

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    // The answer must be queued before the action is triggered, because the dialog is answered
    // while trigger() runs. When this returns, the save and its message are over.
    void saveAs(const QString &answer) {
        harness().fileAnswers << answer;
        Form1->N3->trigger();
    }
    // Works as saveAs does, through the load action. The path is handed over as given, so it needs
    // its extension.
    void loadFrom(const QString &answer) {
        harness().fileAnswers << answer;
        Form1->N4->trigger();
    }

private slots:
    // The game is saved untouched, so the bytes must equal freshSave. Then the running game is
    // changed thoroughly before the load, as otherwise a load that did nothing would pass too.
    void freshGameSavesExactlyAndLoadsBack() {
        saveAs(path("game"));
        QCOMPARE(harness().fileDialogs.size(), 1);
        QVERIFY(harness().fileDialogs[0].saving);
        QCOMPARE(harness().fileDialogs[0].title, QStringLiteral("Сохранить игру"));
        QCOMPARE(harness().fileDialogs[0].filter, filter);
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл успешно сохранён")});
        QCOMPARE(readAll(path("game.tri")), freshSave);
        // The remembered name is the one chosen in the dialog: the extension is added for the file
        // on disk, not here.
        QCOMPARE(Game.SaveFileName, path("game"));

        const Snapshot fresh = takeSnapshot();
        setRichGame();
        // Messages are cleared but the dialog records are not, so the load's dialog is the second
        // record, at index 1.
        harness().messages.clear();
        loadFrom(path("game.tri"));
        QCOMPARE(harness().fileDialogs.size(), 2);
        QVERIFY(!harness().fileDialogs[1].saving);
        QCOMPARE(harness().fileDialogs[1].title, QStringLiteral("Загрузить игру"));
        QCOMPARE(harness().fileDialogs[1].filter, filter);
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл успешно загружен")});
        QCOMPARE(takeSnapshot(), fresh);
    }

    void richGameRoundTrip() {
        setRichGame();
        // DebtDays is 4 when saving and 2 when loading. Finding 2 afterwards shows that the value
        // neither went into the file nor was reset by the load.
        Game.DebtDays = 4;
        saveAs(path("rich"));
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл успешно сохранён")});
        const QByteArray saved = readAll(path("rich.tri"));
        // These fragments tie values to their places: "abc" marks taken cargo and stands right
        // before debt and deposit, "var" marks an existing gang and stands before day, month, year
        // and interval. A round trip alone would not notice two fields swapped in both directions.
        QVERIFY(saved.contains("\r\n-1234\r\n"));
        QVERIFY(saved.contains("\r\nabc\r\n-50\r\n777\r\n"));
        QVERIFY(saved.contains("\r\nvar\r\n17\r\n11\r\n1650\r\n1500\r\n"));

        // Into a different running game: a fresh one at the normal speed.
        ResetGame();
        QVERIFY(StartNewGame(QStringLiteral("Другой")));
        Game.DebtDays = 2;
        Game.StreetEventDone[0] = true;
        loadFrom(path("rich.tri"));
        QCOMPARE(harness().messages.last(), QStringLiteral("Файл успешно загружен"));

        QCOMPARE(Game.PlayerName, QStringLiteral("Джек Воробей"));
        QCOMPARE(Game.Money, -1234);
        QCOMPARE(Game.Mood, 22);
        QCOMPARE(Game.JobId, 5);
        QCOMPARE(Game.StatusId, 5);
        QCOMPARE(Game.Rating, 321);
        QCOMPARE(Game.ItemLevel, 4);
        QCOMPARE(Game.Salary, 100);
        QCOMPARE(Game.ShipType, 12);
        QCOMPARE(Game.Sails, 0);
        QCOMPARE(Game.Hull, 87);
        QCOMPARE(Game.Crew, 250);
        QCOMPARE(Game.CargoReward, 1500);
        QCOMPARE(Game.CargoIslandIndex, 3);
        QCOMPARE(Game.CargoIsland, QStringLiteral("о. Ямайка"));
        QVERIFY(Game.CargoTaken);
        QCOMPARE(Game.Debt, -50);
        QCOMPARE(Game.Deposit, 777);
        QCOMPARE(Game.GangSize, 5);
        QCOMPARE(Game.ColdWeaponId, 2);
        QCOMPARE(Game.FirearmId, 6);
        QCOMPARE(Game.GangName, QStringLiteral("Чёрная метка"));
        QCOMPARE(Game.ColdWeaponName, QStringLiteral("Сабля"));
        QCOMPARE(Game.FirearmName, QStringLiteral("Мушкет"));
        QCOMPARE(Game.MarketVisits, 9);
        QVERIFY(Game.GangExists);
        QCOMPARE(Game.Day, 17);
        QCOMPARE(Game.Month, 11);
        QCOMPARE(Game.Year, 1650);
        // Not kept in a save: the running game's own.
        QCOMPARE(Game.DebtDays, 2);
        QVERIFY(Game.StreetEventDone[0]);

        // The running game was fresh, so 1500 and the red Label33 can only have come from the
        // file.
        QCOMPARE(Form1->Timer1->interval(), 1500);
        QVERIFY(Form1->Timer1->isActive());
        QCOMPARE(TextColour(Form1->Label33), Colours::TextRed);
        QCOMPARE(TextColour(Form1->Label31), Colours::WindowText);
        QCOMPARE(Form1->Label18->text(), QStringLiteral("Джек Воробей"));
        QCOMPARE(Form1->Label20->text(), QStringLiteral("Купец"));
        QCOMPARE(Form1->Label19->text(), QStringLiteral("Бизнес-мэн"));
        QCOMPARE(Form1->Label24->text(), QStringLiteral("Уникальный"));
        QVERIFY(Form1->Label8->font().strikeOut());
        QCOMPARE(Form1->Label25->text(), QString());
        QCOMPARE(Form1->Label9->text(), QStringLiteral("Корпус: "));
        QCOMPARE(Form1->Label26->text(), QStringLiteral("87%"));
        QCOMPARE(Form1->Label27->text(), QStringLiteral("250"));
        // The refreshers write these; the load leaves them.
        QCOMPARE(Form1->Label21->text(), QStringLiteral("0 пиастров"));
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Нормалёк"));
        QCOMPARE(Form1->Label15->text(), QStringLiteral("1"));

        // Saved again, the file is the same to the byte.
        harness().messages.clear();
        // The name already carries its extension, so it is used as it is. Equal bytes also show
        // that the texts taken from the labels came back unchanged.
        saveAs(path("again.tri"));
        QCOMPARE(readAll(path("again.tri")), saved);
    }

    // The saves a player already has (the project's seed saves: Windows-1251, CR LF), kept in a
    // folder and under a name with Russian letters, load and save back byte for byte.
    void playersSavesLoadAndSaveBackByteForByte_data() {
        QTest::addColumn<QString>("name");
        const QStringList seeds = QDir(QStringLiteral(":/seed")).entryList(QDir::Files);
        // A missing resource folder gives an empty list; it fails here instead of leaving the test
        // without rows.
        QVERIFY(!seeds.isEmpty());
        for (const QString &seed : seeds)
            QTest::newRow(qPrintable(seed)) << seed;
    }

    void playersSavesLoadAndSaveBackByteForByte() {
        QFETCH(QString, name);
        const QByteArray original = readAll(QStringLiteral(":/seed/") + name);
        // Checks the line ends the comparison relies on, and also catches a seed that could not be
        // read, as the marker from readAll does not end in CR LF.
        QVERIFY(original.endsWith("\r\n"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Мои игры")));
        writeAll(path(QStringLiteral("Мои игры/Старая игра.tri")), original);
        loadFrom(path(QStringLiteral("Мои игры/Старая игра.tri")));
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл успешно загружен")});
        // Saved under a second name, so the comparison cannot be met by the file that writeAll put
        // there.
        saveAs(path(QStringLiteral("Мои игры/Снова")));
        QCOMPARE(readAll(path(QStringLiteral("Мои игры/Снова.tri"))), original);
    }

    // Each row gives the four ship numbers and the texts a load must show for them. Types 1 to 9
    // have their own word and 10 to 17 share one. From 10 up the sails caption is struck out, its
    // value is blank and the hull gets another caption.
    void loadWritesTheShipFields_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("sails");
        QTest::addColumn<int>("hull");
        QTest::addColumn<int>("crew");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("struck");
        QTest::addColumn<QString>("sailsText");
        QTest::addColumn<QString>("hullCaption");
        QTest::addColumn<QString>("hullText");
        QTest::addColumn<QString>("crewText");
        // Zero is shown as a word, not as "0%" or "0".
        QTest::newRow("no ship") << 0 << 0 << 0 << 0 << "Отсутсвует" << false << "нет"
                                 << "Судно: "
                                 << "нет"
                                 << "нет";
        QTest::newRow("sloop") << 1 << 55 << 100 << 30 << "Шлюп" << false << "55%"
                               << "Судно: "
                               << "100%"
                               << "30";
        QTest::newRow("schooner") << 2 << 1 << 2 << 3 << "Шхуна" << false << "1%"
                                  << "Судно: "
                                  << "2%"
                                  << "3";
        // A real ship with zero values: the word for zero follows from each number by itself, not
        // from having no ship.
        QTest::newRow("brigantine") << 3 << 0 << 0 << 0 << "Бригантина" << false << "нет"
                                    << "Судно: "
                                    << "нет"
                                    << "нет";
        QTest::newRow("barquentine") << 4 << 9 << 9 << 9 << "Баркентина" << false << "9%"
                                     << "Судно: "
                                     << "9%"
                                     << "9";
        QTest::newRow("brig") << 5 << 9 << 9 << 9 << "Бриг" << false << "9%"
                              << "Судно: "
                              << "9%"
                              << "9";
        QTest::newRow("caravel") << 6 << 9 << 9 << 9 << "Каравелла" << false << "9%"
                                 << "Судно: "
                                 << "9%"
                                 << "9";
        QTest::newRow("galleon") << 7 << 9 << 9 << 9 << "Галеон" << false << "9%"
                                 << "Судно: "
                                 << "9%"
                                 << "9";
        QTest::newRow("bark") << 8 << 9 << 9 << 9 << "Барк" << false << "9%"
                              << "Судно: "
                              << "9%"
                              << "9";
        QTest::newRow("frigate") << 9 << 40 << 70 << 1500 << "Фрегат" << false << "40%"
                                 << "Судно: "
                                 << "70%"
                                 << "1500";
        QTest::newRow("first unique") << 10 << 0 << 100 << 0 << "Уникальный" << true << ""
                                      << "Корпус: "
                                      << "100%"
                                      << "нет";
        // 17 is the highest type that still writes the word for a unique ship; the next row, 18,
        // keeps the old text.
        QTest::newRow("best ship") << 17 << 0 << 3 << 31 << "Уникальный" << true << ""
                                   << "Корпус: "
                                   << "3%"
                                   << "31";
        // Types the game does not know keep the old word; from 10 up the captions are unique.
        QTest::newRow("type 18") << 18 << 5 << 5 << 5 << "старое" << true << ""
                                 << "Корпус: "
                                 << "5%"
                                 << "5";
        // Below zero is not treated as zero: the numbers are shown with their sign, and the type
        // counts as below 10, so the captions are the ordinary ones.
        QTest::newRow("type -1") << -1 << 5 << -5 << -7 << "старое" << false << "5%"
                                 << "Судно: "
                                 << "-5%"
                                 << "-7";
    }
    void loadWritesTheShipFields() {
        QFETCH(int, ship);
        QFETCH(int, sails);
        QFETCH(int, hull);
        QFETCH(int, crew);
        QFETCH(QString, word);
        QFETCH(bool, struck);
        QFETCH(QString, sailsText);
        QFETCH(QString, hullCaption);
        QFETCH(QString, hullText);
        QFETCH(QString, crewText);
        // A text no ship type writes. Rows that expect it back show that the load left the word
        // alone.
        Form1->Label24->setText(QStringLiteral("старое"));
        // Start from the opposite captions, so each write is seen.
        SetStrikeOut(Form1->Label8, !struck);
        Form1->Label9->setText(QStringLiteral("?"));
        Form1->Label25->setText(QStringLiteral("?"));

        // Dereferenced without a check because freshSave is complete and decodes. Only the four
        // ship values are changed, so any difference on the panel comes from them.
        SaveRecord record = *DecodeSave(freshSave);
        record.Values.ShipType = ship;
        record.Values.Sails = sails;
        record.Values.Hull = hull;
        record.Values.Crew = crew;
        writeAll(path("ship.tri"), EncodeSave(record));
        loadFrom(path("ship.tri"));

        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл успешно загружен")});
        QCOMPARE(Form1->Label24->text(), word);
        QCOMPARE(Form1->Label8->font().strikeOut(), struck);
        QCOMPARE(Form1->Label25->text(), sailsText);
        QCOMPARE(Form1->Label9->text(), hullCaption);
        QCOMPARE(Form1->Label26->text(), hullText);
        QCOMPARE(Form1->Label27->text(), crewText);
    }

    // The interval is written to the file as it stands. Above zero the clock runs; zero and below
    // stop it. Only the three speeds that have a label move the red colour.
    void loadSetsTheClock_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("red"); // the speed label shown red, 0 for the colours as they were
        QTest::newRow("1x") << 6000 << true << 31;
        QTest::newRow("2x") << 3000 << true << 32;
        QTest::newRow("4x") << 1500 << true << 33;
        QTest::newRow("other speed") << 2500 << true << 0;
        QTest::newRow("zero") << 0 << false << 0;
        QTest::newRow("below zero") << -100 << false << 0;
    }
    void loadSetsTheClock() {
        QFETCH(int, interval);
        QFETCH(bool, running);
        QFETCH(int, red);
        Form1->Label32Click(); // from 2x, with the clock running
        writeAll(path("clock.tri"), freshWithLine(30, QByteArray::number(interval)));
        loadFrom(path("clock.tri"));
        // The interval is kept as read even when it stops the clock, -100 included.
        QCOMPARE(Form1->Timer1->interval(), interval);
        QCOMPARE(Form1->Timer1->isActive(), running);
        // Being enabled is separate from ticking: a clock stopped by an interval of 0 still counts
        // as enabled, which is what lets a speed label start it again.
        QCOMPARE(TimerEnabled(Form1->Timer1), true);
        QLabel *labels[] = {Form1->Label31, Form1->Label32, Form1->Label33};
        // With no matching label the red stays where the click above put it, on Label32. For 1500
        // the row gives 33, so the loop expects red at i = 2 (31 + 2) and the plain colour at 0
        // and 1.
        const int shownRed = red ? red : 32;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(TextColour(labels[i]),
                     31 + i == shownRed ? Colours::TextRed : Colours::WindowText);

        // A speed label gets a stopped clock going again.
        Form1->Label31Click();
        QVERIFY(Form1->Timer1->isActive());
        QCOMPARE(Form1->Timer1->interval(), 6000);
    }

    // The flag words are matched with their case: "ABC" and "Var" are neither "abc" nor "var", nor
    // the words for a cleared flag, so the load succeeds and both flags stay set.
    void unknownFlagWordsKeepTheFlags() {
        Game.CargoTaken = true;
        Game.GangExists = true;
        writeAll(path("flags.tri"), freshWithLine(26, "Var").replace("\r\n123\r\n", "\r\nABC\r\n"));
        loadFrom(path("flags.tri"));
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл успешно загружен")});
        QVERIFY(Game.CargoTaken);
        QVERIFY(Game.GangExists);

        // The same path, now with the known words "123" and "begin". Both flags are still set from
        // the first half, so this shows that a load can clear them; the halves must stay in this
        // order.
        writeAll(path("flags.tri"), freshSave);
        loadFrom(path("flags.tri"));
        QVERIFY(!Game.CargoTaken);
        QVERIFY(!Game.GangExists);
    }

    void shortFileWithAllNumbersLoads() {
        // Missing text lines at the end read as empty texts.
        writeAll(path("short.tri"), freshCutAfter(30));
        loadFrom(path("short.tri"));
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл успешно загружен")});
        QCOMPARE(Form1->Label20->text(), QString());
        QCOMPARE(Form1->Label19->text(), QString());
    }

    // The second column is the text the error message must quote: the first line that should be a
    // number and is not. A line that is missing altogether is quoted as empty.
    void badFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters in the money") << freshWithLine(2, "12a") << "12a";
        // Twenty-eight good lines come before the bad one, so a load that stored values while
        // still reading would be caught here.
        QTest::newRow("the year, last of all") << freshWithLine(29, "x1645") << "x1645";
        QTest::newRow("the interval") << freshWithLine(30, "6000ms") << "6000ms";
        // One above the largest 32-bit value, 2147483647; the next row is one below the smallest,
        // -2147483648.
        QTest::newRow("beyond 32 bits") << freshWithLine(17, "2147483648") << "2147483648";
        QTest::newRow("below 32 bits") << freshWithLine(2, "-2147483649") << "-2147483649";
        QTest::newRow("a fraction") << freshWithLine(3, "1.5") << "1.5";
        QTest::newRow("cut after 20 lines") << freshCutAfter(20) << "";
        QTest::newRow("cut after the name") << freshCutAfter(1) << "";
        QTest::newRow("empty file") << QByteArray() << "";
        // The size is given because the bytes contain zeros, at which a plain literal would end.
        // The first line passes as a name, so the refusal comes at the second, which holds the
        // single byte 1A.
        QTest::newRow("not a save") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "\x1a";
    }
    void badFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        setRichGame();
        // The bad files are mostly made from freshSave, whose ship type 0 writes a different word,
        // so a ship label written too early would show.
        Form1->Label24->setText(QStringLiteral("Уникальный"));
        const Snapshot before = takeSnapshot();
        writeAll(path("bad.tri"), bytes);
        loadFrom(path("bad.tri"));
        QCOMPARE(harness().messages, QStringList{ConversionErrorText(shown)});
        QCOMPARE(takeSnapshot(), before);
        // The one thing a refused load does change: the chosen name is remembered before the
        // contents are judged.
        QCOMPARE(Game.SaveFileName, path("bad.tri"));
    }

    // A missing file and a folder bearing a save's name get the same answer, one message for each
    // load.
    void fileThatCannotBeOpened() {
        setRichGame();
        const Snapshot before = takeSnapshot();
        loadFrom(path("missing.tri"));
        QVERIFY(QDir().mkpath(path("folder.tri")));
        loadFrom(path("folder.tri"));
        QCOMPARE(harness().messages, QStringList(2, QStringLiteral("Файл открыть не удалось")));
        QCOMPARE(takeSnapshot(), before);
    }

    // The real open dialog (Qt's own): a typed name of a missing file is taken, and the game
    // answers it itself.
    void missingFileTypedIntoTheOpenDialog() {
        setRichGame();
        const Snapshot before = takeSnapshot();
        Hooks().fileDialog = nullptr;
        const QString missing = path("нет такой.tri");
        QString title;
        QVERIFY(expectModal<QFileDialog>([] { Form1->N4->trigger(); },
                                         [&](QFileDialog *dialog) {
                                             // Copied out while the dialog is open and compared
                                             // after it has closed.
                                             title = dialog->windowTitle();
                                             // The name of the input field inside Qt's own dialog;
                                             // a dialog drawn by the platform would have no such
                                             // child.
                                             auto *name = dialog->findChild<QLineEdit *>(
                                                 QStringLiteral("fileNameEdit"));
                                             QVERIFY(name);
                                             name->setText(missing);
                                             QTest::keyClick(name, Qt::Key_Return);
                                             // A dialog that insisted on an existing file would
                                             // stay open with a warning of its own. Closed means
                                             // that the name was passed on to the game.
                                             QVERIFY(!dialog->isVisible());
                                         }));
        QCOMPARE(title, QStringLiteral("Загрузить игру"));
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл открыть не удалось")});
        QCOMPARE(Game.SaveFileName, missing);
        QCOMPARE(takeSnapshot(), before);
        // Trying to load must not create the file.
        QVERIFY(!QFile::exists(missing));
    }

    // The file dialogs' folders, files and arrows: each icon is made once, and it is the very
    // icon the style Qt chose makes, at every size.
    void standardIconsAreKeptAsTheStyleMakesThem() {
        auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(style);
        // A second, unwrapped style made by name from the factory serves as the measure. The
        // factory hands over ownership, hence the unique_ptr.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(style->baseStyle()->name()));
        QVERIFY(plain);
        for (int which = QStyle::SP_TitleBarMenuButton; which < int(QStyle::NStandardPixmap);
             ++which) {
            const auto icon = static_cast<QStyle::StandardPixmap>(which);
            const QIcon kept = style->standardIcon(icon);
            // Equal cache keys mean the very same icon came back, not merely one that looks alike.
            QCOMPARE(style->standardIcon(icon).cacheKey(), kept.cacheKey());
            const QIcon made = plain->standardIcon(icon);
            // A style need not have a picture for each value; where it has none, the kept icon
            // must be null as well.
            QCOMPARE(kept.isNull(), made.isNull());
            for (int size : {16, 22, 32, 64})
                QCOMPARE(kept.pixmap(size).toImage(), made.pixmap(size).toImage());
        }
        // Asked for with a control's state, the style makes it anew.
        QStyleOption option;
        // The back arrow can depend on the reading direction, so an icon kept from a call without
        // an option could point the wrong way here.
        option.direction = Qt::RightToLeft;
        QCOMPARE(style->standardIcon(QStyle::SP_ArrowBack, &option).pixmap(16).toImage(),
                 plain->standardIcon(QStyle::SP_ArrowBack, &option).pixmap(16).toImage());
    }

    // No answers are queued, which the harness treats as cancelling. Both dialogs still have to
    // appear, while messages, remembered name and folder stay untouched.
    void cancelledDialogsDoNothing() {
        Game.SaveFileName = QStringLiteral("прежнее");
        Form1->N3->trigger();
        Form1->N4->trigger();
        QCOMPARE(harness().fileDialogs.size(), 2);
        QVERIFY(harness().messages.isEmpty());
        QCOMPARE(Game.SaveFileName, QStringLiteral("прежнее"));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The extension is added unless the last part of the path already contains ".tri" in small
    // letters. So "my.tri.old" stays as it is, "GAME.TRI" gets a second ending, and the ".tri" of
    // a folder does not count.
    void extensionRules_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare name") << "game"
                                   << "game.tri";
        QTest::newRow("with extension") << "game.tri"
                                        << "game.tri";
        QTest::newRow("capitals") << "GAME.TRI"
                                  << "GAME.TRI.tri";
        QTest::newRow("inside the name") << "my.tri.old"
                                         << "my.tri.old";
        QTest::newRow("cyrillic") << "игра"
                                  << "игра.tri";
        QTest::newRow("folder named .tri") << "x.tri/game"
                                           << "x.tri/game.tri";
        QTest::newRow("folder and name") << "x.tri/game.tri"
                                         << "x.tri/game.tri";
    }
    void extensionRules() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // Made for each row, so the folder exists both for rows that save into it and for those
        // that must leave it empty.
        QVERIFY(QDir().mkpath(path("x.tri")));
        saveAs(path(chosen));
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл успешно сохранён")});
        QCOMPARE(readAll(path(written)), EncodeSave(*DecodeSave(freshSave)));
        // Nothing else was written, here or in the folder.
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        for (const QString &inFolder : QDir(path("x.tri")).entryList(QDir::Files))
            files << QStringLiteral("x.tri/") + inFolder;
        QCOMPARE(files, QStringList{written});
    }

    // The blanks are cut off before the name is stored, so the remembered name and the file are
    // both without them.
    void leadingBlanksLeaveTheName() {
        saveAs(QStringLiteral("   ") + path("blanks"));
        QCOMPARE(Game.SaveFileName, path("blanks"));
        QCOMPARE(readAll(path("blanks.tri")), freshSave);
    }

    // Calls Save directly, past the dialog, because the point is the check of the name itself. A
    // name of blanks counts as empty once they are cut off.
    void nameless() {
        Game.SaveFileName.clear();
        Form1->Save();
        Game.SaveFileName = QStringLiteral("   ");
        Form1->Save();
        QCOMPARE(harness().messages,
                 QStringList(2, QStringLiteral("Задайте имя сохраняемому файлу")));
        QVERIFY(QDir(dir.path()).isEmpty());
        // An empty name plus the extension would be a relative path and land in the current
        // folder, which the check above does not see.
        QVERIFY(!QFile::exists(QStringLiteral(".tri")));
    }

    // Two ways for the folder to be unusable: it does not exist, or its name belongs to an
    // ordinary file. The listing includes folders, so it also shows that a save makes none on its
    // own.
    void fileThatCannotBeCreated() {
        writeAll(path("plain"), "not a folder");
        saveAs(path("no such folder/game"));
        saveAs(path("plain/game"));
        QCOMPARE(harness().messages, QStringList(2, QStringLiteral("Файл сохранить не удалось")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("plain")});
    }

    void failedWriteKeepsTheOldSave() {
        writeAll(path("old.tri"), freshSave);
        setRichGame();
        {
            // The braces end the refusal before the checks, so reading back and reporting run
            // under normal conditions.
            RefusedSave refused(path("old.tri"));
            saveAs(path("old.tri"));
        }
        QCOMPARE(harness().messages, QStringList{QStringLiteral("Файл сохранить не удалось")});
        QCOMPARE(readAll(path("old.tri")), freshSave);
        // No half-written file may be left beside the old save either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.tri")});
    }

    // In a browser only the folder of saved games is kept in the browser's storage: a game saved
    // anywhere else (the page's other folders live in memory) would be gone on reload, so it is
    // not called saved. A desktop keeps a game wherever it is saved.
    void saveOutsideTheFolderOfSavedGames() {
#ifdef Q_OS_WASM
        QDir folder(QStringLiteral("/tmp/tritonia-elsewhere"));
        const QString said = QStringLiteral("Файл сохранить не удалось");
#else
        QDir folder(path(QStringLiteral("elsewhere")));
        const QString said = QStringLiteral("Файл успешно сохранён");
#endif
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        saveAs(folder.filePath(QStringLiteral("game")));
        QCOMPARE(harness().messages, QStringList{said});
        // The file itself is written the same either way.
        QCOMPARE(readAll(folder.filePath(QStringLiteral("game.tri"))), freshSave);
        // Needed in the browser case, where the folder lies outside the test's own and finish
        // would not remove it.
        QVERIFY(folder.removeRecursively());
    }

    // An empty name still takes up its line; without it the numbers would move up by one and the
    // next load would read them in the wrong places.
    void emptyNameFromTheOptionsSavesAnEmptyLine() {
        Game.PlayerName.clear();
        saveAs(path("empty"));
        QVERIFY(readAll(path("empty.tri")).startsWith("\r\n0\r\n15\r\n"));
    }

    void clockKeepsRunningThroughSaveAndLoad() {
        bool runningDuringMessage = false;
        // Runs inside the message, so it sees the state at that moment: the clock must be ticking,
        // and the day it adds falls between the file work and the return of saveAs or loadFrom.
        harness().onMessage = [&](const QString &) {
            runningDuringMessage = Form1->Timer1->isActive();
            Form1->Timer1Timer(); // a day passes while the message is open
        };
        saveAs(path("tick"));
        QVERIFY(runningDuringMessage);
        // The file was written before the message and so holds day 1, while the running game has
        // gone on to day 2.
        QCOMPARE(Game.Day, 2);
        runningDuringMessage = false;
        loadFrom(path("tick.tri"));
        QVERIFY(runningDuringMessage);
        // The loaded day 1, then the day that passed inside the success message.
        QCOMPARE(Game.Day, 2);
        QCOMPARE(Form1->Label15->text(), QStringLiteral("2"));
    }
};

// Registers the class with the test runner. The moc include has to follow because a Q_OBJECT class
// is defined in this .cpp and not in a header.
TRITONIA_TEST(SaveFileTest);
#include "save_file_test.moc"
