// The game in both of its languages: every window opened in Russian and in English shows its
// texts whole, English shows no Russian letter but what the player typed, the language follows
// the desktop, a new game keeps it, and a saved game does not depend on it.
#include "app/forms.h"
#include "app/main_window.h"
#include "core/form.h"
#include "core/game_state.h"
#include "core/islands.h"
#include "core/language.h"
#include "core/platform.h"
#include "core/save_file.h"
#include "market/crime_story.h"
#include "market/crimes.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/languages.h"
#include "tests/support/registry.h"
#include "town/cargo_offer.h"
#include "town/shop.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {
QString Where(const QWidget *window, const QObject *object) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(window->metaObject()->className()),
                                       object->objectName());
}

// The room a text's letters take in a font, line breaks kept, no wrapping: as wide as the ink
// of its widest line reaches (blanks at the end of a line show nothing), as tall as its lines.
QSize TextSize(const QFont &font, const QString &text) {
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            width = qMax(width, metrics.tightBoundingRect(line).right() + 1);
    return QSize(width, metrics.height() + (lines.size() - 1) * metrics.lineSpacing());
}

// What is wrong with the texts a window shows: a text that does not fit its control, and, in
// English, a Russian letter anywhere but in an edit box.
QStringList TextProblems(QWidget *window, bool english) {
    QStringList problems;
    auto russian = [&](const QObject *object, const QString &text) {
        if (english && HasCyrillic(text))
            problems << QStringLiteral("%1 shows Russian: %2").arg(Where(window, object), text);
    };
    // A line's height holds the font's whole ascent and descent, more than its letters reach:
    // a pixel over is no clipping.
    auto fits = [&](const QObject *object, const QString &text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height() + 1)
            problems << QStringLiteral("%1 clips \"%2\": needs %3x%4, has %5x%6")
                            .arg(Where(window, object), text)
                            .arg(need.width())
                            .arg(need.height())
                            .arg(room.width())
                            .arg(room.height());
    };

    // Measured in the fonts the window is drawn in, also when it is not open.
    window->ensurePolished();
    russian(window, window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = label->text();
            russian(label, text);
            if (text.isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const QRect need =
                    QFontMetrics(label->font())
                        .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
                fits(label, text, QSize(qMin(need.width(), room.width()), need.height()),
                     room.size());
            } else {
                fits(label, text, TextSize(label->font(), text), room.size());
            }
        } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            russian(radio, radio->text());
            fits(radio, radio->text(), QSize(radio->sizeHint().width(), 0), radio->size());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            russian(button, text);
            if (text.isEmpty())
                continue;
            // The text inside the button's frame: two pixels of bevel on each side.
            const int frame =
                2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            fits(button, text, TextSize(button->font(), text),
                 QSize(button->width() - frame - 4, button->height() + 4));
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            russian(box, box->title());
            if (!box->title().isEmpty())
                fits(box, box->title(), QSize(TextSize(box->font(), box->title()).width() + 12, 0),
                     box->size());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                russian(tabs, tabs->tabText(i));
            fits(tabs, QStringLiteral("tabs"), QSize(tabs->tabBar()->sizeHint().width(), 0),
                 tabs->size());
        } else if (auto *memo = qobject_cast<QTextEdit *>(widget)) {
            russian(memo, memo->toPlainText());
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            russian(plain, plain->toPlainText());
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *menu : bar->actions()) {
                russian(bar, menu->text());
                if (menu->menu())
                    for (QAction *item : menu->menu()->actions())
                        russian(bar, item->text());
            }
        }
        if (!widget->toolTip().isEmpty())
            russian(widget, widget->toolTip());
    }
    return problems;
}

// Opens every window the way the game opens it and collects what is wrong with its texts.
QStringList OpenEveryWindow(bool english) {
    QStringList problems;
    Form1->show();
    problems << TextProblems(Form1, english);
    for (QWidget *window : AllForms()) {
        auto *form = qobject_cast<Form *>(window);
        if (!form)
            continue;
        const bool opened = expectModal<Form>([&] { form->ShowModal(); },
                                              [&](Form *shown) {
                                                  problems << TextProblems(shown, english);
                                                  CloseModal(shown);
                                              });
        if (!opened)
            problems << QStringLiteral("%1 did not open")
                            .arg(QString::fromLatin1(window->metaObject()->className()));
    }
    return problems;
}

// The texts a window shows by turns: the six cargo offers with every island and the biggest
// reward and the crime story with each of its endings, each put in its label, and the shop's
// four descriptions, each shown as the player
// picks the item his status sells.
QStringList ChangingTextProblems(bool english) {
    QStringList problems;
    for (int wording = 1; wording <= OfferWordingCount; ++wording)
        for (int island = 0; island < IslandCount; ++island) {
            Form20->Label1->setText(OfferWording(wording, ShownIslandName(island), 150000));
            problems << TextProblems(Form20, english);
        }
    // The crime story as it stands at its end, with each ending and the biggest sum.
    const QString story = StoryLines(7).join(QLatin1Char('\n')) + QLatin1Char('\n');
    QStringList endings = SuccessTextsFor(3000);
    endings << FineText(3000) << EscapeText();
    for (const QString &ending : endings) {
        Form14->Label1->setText(story + ending);
        problems << TextProblems(Form14, english);
    }
    QPushButton *const items[4] = {Form3->Button5, Form3->Button6, Form3->Button7, Form3->Button8};
    for (int item = 1; item <= 4; ++item) {
        Game.StatusId = item;
        Game.ItemLevel = 0;
        const bool opened = expectModal<Form>([] { Form3->ShowModal(); },
                                              [&](Form *shop) {
                                                  items[item - 1]->click();
                                                  problems << TextProblems(shop, english);
                                                  CloseModal(shop);
                                              });
        if (!opened)
            problems << QStringLiteral("the shop did not open");
    }
    Game.StatusId = 0;
    return problems;
}

// The player's state for the windows to show a lot: a ship, a crew, a gang, a contract.
void RichGame() {
    Game.Money = 123456;
    Game.ShipType = 5;
    Game.Sails = 80;
    Game.Hull = 90;
    Game.Crew = 120;
    Game.GangExists = true;
    Game.GangSize = 7;
    Game.CargoTaken = true;
    Game.CargoIslandIndex = 6;
    Game.CargoIsland = QStringLiteral("о. Ван дер Шмольда");
    Game.CargoReward = 5000;
    Game.StatusId = 5;
    Game.JobId = 5;
}

// Every window, fresh and then in a rich game, and the texts that change while one is open:
// each text whole in its rectangle (in English, no Russian letter either).
void CheckEveryWindow(bool english) {
    const QStringList problems = OpenEveryWindow(english);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    const QStringList changing = ChangingTextProblems(english);
    QVERIFY2(changing.isEmpty(), qPrintable(changing.join(QLatin1Char('\n'))));
    RichGame();
    Form1->ShowJob();
    const QStringList rich = OpenEveryWindow(english);
    QVERIFY2(rich.isEmpty(), qPrintable(rich.join(QLatin1Char('\n'))));
}
} // namespace

class RussianWindowsTest : public GameTest {
    Q_OBJECT

public:
    RussianWindowsTest() : GameTest(Start::NewGame) {}

private slots:
    void everyWindowShowsItsTextsWhole() { CheckEveryWindow(false); }
};

class EnglishWindowsTest : public GameTest {
    Q_OBJECT

public:
    EnglishWindowsTest() : GameTest(Start::NewGame, QStringLiteral("Tester")) {}

private slots:
    // The windows are made after the translation is installed, as at start.
    void initTestCase() { QVERIFY(SetGameLanguage(QStringLiteral("en"))); }
    void cleanupTestCase() { SetGameLanguage(QStringLiteral("ru")); }

    void everyWindowShowsEnglishWhole() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Tritonia"));
        CheckEveryWindow(true);
        if (QTest::currentTestFailed())
            return;
        for (const QString &message : harness().messages)
            QVERIFY2(!HasCyrillic(message), qPrintable(message));
    }

    // The game keeps its Russian words whatever the language: the same game saves the same
    // bytes, and a file saved in either language loads in the other.
    void savedGamesDoNotDependOnTheLanguage() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        RichGame();
        Form1->ShowJob();
        const QString english = dir.filePath(QStringLiteral("english.tri"));
        Game.SaveFileName = english;
        Form1->Save();
        QCOMPARE(harness().messages.value(0), QStringLiteral("File saved"));
        QCOMPARE(Form1->Label20->text(), QStringLiteral("Merchant"));

        // The same game in Russian.
        SetGameLanguage(QStringLiteral("ru"));
        ResetGame();
        QVERIFY(StartNewGame(QStringLiteral("Tester")));
        harness().messages.clear();
        RichGame();
        Form1->ShowJob();
        const QString russian = dir.filePath(QStringLiteral("russian.tri"));
        Game.SaveFileName = russian;
        Form1->Save();
        QCOMPARE(harness().messages.value(0), QStringLiteral("Файл успешно сохранён"));

        QFile a(english), b(russian);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QCOMPARE(bytes, b.readAll());
        // The words the file keeps are the game's own Russian ones.
        const std::optional<SaveRecord> record = DecodeSave(bytes);
        QVERIFY(record);
        QCOMPARE(record->JobWord, QStringLiteral("Купец"));
        QCOMPARE(record->StatusWord, QStringLiteral("Бизнес-мэн"));

        // Loaded in English, the Russian words show in English.
        SetGameLanguage(QStringLiteral("en"));
        ResetGame();
        QVERIFY(StartNewGame(QStringLiteral("Tester")));
        harness().messages.clear();
        Game.SaveFileName = russian;
        Form1->Load();
        QCOMPARE(harness().messages.value(0), QStringLiteral("File loaded"));
        QCOMPARE(Form1->Label20->text(), QStringLiteral("Merchant"));
        QCOMPARE(Form1->Label19->text(), QStringLiteral("Businessman"));
        QCOMPARE(Game.CargoIsland, QStringLiteral("о. Ван дер Шмольда"));
        const QString again = dir.filePath(QStringLiteral("again.tri"));
        Game.SaveFileName = again;
        Form1->Save();
        QFile c(again);
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), bytes);
    }

    // The default name is the game's own Russian one in the file, and English on the panel.
    void theAnonymousPlayerIsShownInEnglish() {
        ResetGame();
        QVERIFY(StartNewGame(QString()));
        QCOMPARE(Game.PlayerName, QStringLiteral("Аноним"));
        QCOMPARE(Form1->Label18->text(), QStringLiteral("Anonymous"));
    }

    void aNewGameKeepsTheLanguage() {
        QCOMPARE(NewCopyArguments(),
                 QStringList({QStringLiteral("--language"), QStringLiteral("en")}));
        SetGameLanguage(QStringLiteral("ru"));
        QCOMPARE(NewCopyArguments(),
                 QStringList({QStringLiteral("--language"), QStringLiteral("ru")}));
        SetGameLanguage(QStringLiteral("en"));
    }
};

class LanguageChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void chosenFromTheOptionOrTheDesktop_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("English desktop") << QString() << QStringList{"en-US", "en"} << "en";
        QTest::newRow("British English") << QString() << QStringList{"en-GB"} << "en";
        QTest::newRow("bare en") << QString() << QStringList{"en"} << "en";
        QTest::newRow("Russian desktop") << QString() << QStringList{"ru-RU", "ru"} << "ru";
        QTest::newRow("German first") << QString() << QStringList{"de-DE", "en-US"} << "ru";
        QTest::newRow("C locale") << QString() << QStringList{"C"} << "ru";
        QTest::newRow("nothing") << QString() << QStringList{} << "ru";
        QTest::newRow("option ru") << "ru" << QStringList{"en-US"} << "ru";
        QTest::newRow("option en") << "en" << QStringList{"ru-RU"} << "en";
    }
    void chosenFromTheOptionOrTheDesktop() {
        QFETCH(QString, option);
        QFETCH(QStringList, desktop);
        QFETCH(QString, language);
        QCOMPARE(ChooseLanguage(option, desktop), language);
    }

    // What Qt reads of the desktop's locale variables, seen by a program started with them.
    void followsTheDesktopsVariables_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "en";
        QTest::newRow("LANG Russian") << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "ru";
        QTest::newRow("C") << QStringList{"LANG=C"} << "ru";
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << "ru";
        QTest::newRow("LC_ALL over LANG")
            << QStringList{"LANG=ru_RU.UTF-8", "LC_ALL=en_GB.UTF-8"} << "en";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"} << "ru";
        QTest::newRow("LANGUAGE first")
            << QStringList{"LANG=ru_RU.UTF-8", "LANGUAGE=en_US:ru"} << "en";
    }
    void followsTheDesktopsVariables() {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        for (const QString &pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--desktop-language")});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), language);
    }
};

TRITONIA_TEST(RussianWindowsTest);
TRITONIA_TEST(EnglishWindowsTest);
TRITONIA_TEST(LanguageChoiceTest);
#include "translation_test.moc"
