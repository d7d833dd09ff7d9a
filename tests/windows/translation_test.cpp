// The game in both of its languages: every window opened in Russian and in English shows its
// texts whole, English shows no Russian letter but what the player typed, the language follows
// the desktop, a new game keeps it, and a saved game does not depend on it.
#include "app/forms.h"
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/islands.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/save_file.h"
#include "core/ship_catalogue.h"
#include "core/timers.h"
#include "desktop/form.h"
#include "desktop/platform.h"
#include "market/crime_story.h"
#include "market/crimes.h"
#include "market/market.h"
#include "market/recruit_search.h"
#include "menu/help.h"
#include "moneylender/moneylender.h"
#include "sea/sea_voyage.h"
#include "shipyard/hiring.h"
#include "shipyard/repair.h"
#include "shipyard/shipyard.h"
#include "shipyard/unique_ships.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/languages.h"
#include "tests/support/registry.h"
#include "town/cargo_offer.h"
#include "town/shop.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QtMath>
#include <utility>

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

// Whether one widget holds the other (or is it).
bool Related(const QWidget *a, const QWidget *b) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// A word of a button written in capitals only, as English buttons never are: "YES" and "NO",
// but not the initialisms "OK" and "AK" (the AK-47); empty when there is none.
QString WordInCapitals(const QString &text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString found = match.next().captured();
        if (found == found.toUpper() && found != QLatin1String("OK") &&
            found != QLatin1String("AK"))
            return found;
    }
    return QString();
}

// What is wrong with the texts a window shows as it stands: a text that does not fit its
// control, lies past the window's edge or under another control, and, in English, a Russian
// letter anywhere but in a text box, or a button in capitals.
QStringList TextProblems(QWidget *window, bool english) {
    QStringList problems;
    auto russian = [&](const QObject *object, const QString &text) {
        if (english && HasCyrillic(text))
            problems << QStringLiteral("%1 shows Russian: %2").arg(Where(window, object), text);
    };
    auto capitals = [&](const QObject *object, const QString &text) {
        if (english && !WordInCapitals(text).isEmpty())
            problems << QStringLiteral("%1 is a button in capitals: %2")
                            .arg(Where(window, object), text);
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
    // Where each text's letters lie, and where the controls that would hide them lie, in the
    // window's coordinates.
    struct Area {
        QWidget *widget;
        QRect rect;
        QString text;
    };
    QList<Area> texts, controls;
    auto inWindow = [&](QWidget *widget, QRect rect) {
        return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
    };
    auto ink = [&](QWidget *widget, QRect rect, const QString &text) {
        texts << Area{widget, inWindow(widget, rect), text};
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
            QSize need;
            if (label->wordWrap()) {
                // A word longer than the room comes out wider than the room.
                need = QFontMetrics(label->font())
                           .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                           .size();
            } else {
                need = TextSize(label->font(), text);
            }
            fits(label, text, need, room.size());
            ink(label,
                QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                    need.boundedTo(QSize(need.width(), room.height())), room),
                text);
        } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            russian(radio, radio->text());
            capitals(radio, radio->text());
            fits(radio, radio->text(), QSize(radio->sizeHint().width(), 0), radio->size());
            ink(radio, QRect(QPoint(0, 0), QSize(radio->sizeHint().width(), radio->height())),
                radio->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            russian(button, text);
            capitals(button, text);
            controls << Area{button, inWindow(button, button->rect()), text};
            if (text.isEmpty())
                continue;
            // The text inside the button's frame: two pixels of bevel on each side.
            const int frame =
                2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            const QSize need = TextSize(button->font(), text);
            fits(button, text, need, QSize(button->width() - frame - 4, button->height() + 4));
            ink(button,
                QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, need,
                                    button->rect()),
                text);
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            russian(box, box->title());
            if (box->title().isEmpty())
                continue;
            const QSize title = TextSize(box->font(), box->title());
            fits(box, box->title(), QSize(title.width() + 12, 0), box->size());
            ink(box, QRect(QPoint(0, 0), QSize(title.width() + 12, title.height())), box->title());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                russian(tabs, tabs->tabText(i));
                ink(tabs->tabBar(), tabs->tabBar()->tabRect(i), tabs->tabText(i));
            }
            fits(tabs, QStringLiteral("tabs"), QSize(tabs->tabBar()->sizeHint().width(), 0),
                 tabs->size());
        } else if (auto *memo = qobject_cast<QTextEdit *>(widget)) {
            russian(memo, memo->toPlainText());
            controls << Area{memo, inWindow(memo, memo->rect()), QString()};
            // Each line of a memo is a line of its own: none wraps in the room its page gives.
            const QFontMetrics metrics(memo->font());
            const QTextFrameFormat page = memo->document()->rootFrame()->frameFormat();
            const int room =
                memo->viewport()->width() - qCeil(page.leftMargin()) - qCeil(page.rightMargin());
            for (const QString &line : memo->toPlainText().split(QLatin1Char('\n'))) {
                QString shown = line;
                while (shown.endsWith(QLatin1Char(' ')))
                    shown.chop(1);
                fits(memo, line, QSize(metrics.horizontalAdvance(shown), 0), QSize(room, 0));
            }
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            russian(plain, plain->toPlainText());
            controls << Area{plain, inWindow(plain, plain->rect()), QString()};
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *menu : bar->actions()) {
                russian(bar, menu->text());
                if (menu->menu())
                    for (QAction *item : menu->menu()->actions())
                        russian(bar, item->text());
            }
        } else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QScrollBar *>(widget)) {
            controls << Area{widget, inWindow(widget, widget->rect()), QString()};
        }
        if (!widget->toolTip().isEmpty())
            russian(widget, widget->toolTip());
    }

    // Every text within the window, and clear of every control and text it does not hold.
    for (const Area &text : texts) {
        if (!window->rect().contains(text.rect))
            problems << QStringLiteral("%1 \"%2\" lies past the window's edge")
                            .arg(Where(window, text.widget), text.text);
        for (const QList<Area> *others : {&controls, &texts})
            for (const Area &other : *others)
                if (!Related(text.widget, other.widget) && text.rect.intersects(other.rect))
                    problems << QStringLiteral("%1 \"%2\" lies under %3")
                                    .arg(Where(window, text.widget), text.text,
                                         other.widget->objectName());
    }
    return problems;
}

// The families a window's texts are drawn in, as this platform resolves the fonts they name:
// told in the test's output, so a run shows what each platform draws with.
void TellFonts(QWidget *window) {
    QStringList families;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const QString told = QStringLiteral("%1 for %2")
                                 .arg(QFontInfo(widget->font()).family(), widget->font().family());
        if (!families.contains(told))
            families << told;
    }
    qInfo("%s on %s: %s", window->metaObject()->className(),
          qPrintable(QGuiApplication::platformName()),
          qPrintable(families.join(QStringLiteral("; "))));
}

// Opens every window the way the game opens it and collects what is wrong with its texts.
QStringList OpenEveryWindow(bool english) {
    QStringList problems;
    Form1->show();
    problems << TextProblems(Form1, english);
    static bool told = false;
    const bool tell = !std::exchange(told, true);
    if (tell)
        TellFonts(Form1);
    // Every page of a notebook, not only the one the window opens on.
    auto everyPage = [&](QWidget *window) {
        if (tell)
            TellFonts(window);
        ForEachPage(window, [&](const QString &) { problems << TextProblems(window, english); });
    };
    for (QWidget *window : AllForms()) {
        auto *form = qobject_cast<Form *>(window);
        if (!form)
            continue;
        const bool opened = expectModal<Form>([&] { form->ShowModal(); },
                                              [&](Form *shown) {
                                                  everyPage(shown);
                                                  CloseModal(shown);
                                              });
        if (!opened)
            problems << QStringLiteral("%1 did not open")
                            .arg(QString::fromLatin1(window->metaObject()->className()));
    }
    problems.removeDuplicates();
    return problems;
}

// The texts a window shows by turns: the six cargo offers with every island and the biggest
// reward, the crime story with each of its endings and the recruit search's words, each put in
// its label, and the shop's four descriptions, each shown as the player picks the item his
// status sells.
QStringList ChangingTextProblems(bool english) {
    QStringList problems;
    for (int wording = 1; wording <= OfferWordingCount; ++wording)
        for (int island = 0; island < IslandCount; ++island) {
            Form20->Label1->setText(OfferWording(wording, ShownIslandName(island), 150000));
            problems << TextProblems(Form20, english);
        }
    // The crime story as it stands at its end, with each ending and the biggest sum: a blank
    // line first, then a line a tick.
    QString story = QStringLiteral("\n");
    for (const QString &line : StoryLines(7))
        story += line + QLatin1Char('\n');
    QStringList endings = SuccessTextsFor(3000);
    endings << FineText(3000) << EscapeText();
    for (const QString &ending : endings) {
        Form14->Label1->setText(story + ending);
        problems << TextProblems(Form14, english);
    }
    // The ship's log at a contracted landfall, with every island: the contract, the whole
    // voyage line, the landfall and the job done.
    for (int island = 0; island < IslandCount; ++island) {
        Form19->Label1->setText(
            QCoreApplication::translate("TForm19", "Привезти груз на %1\n")
                .arg(ShownIslandName(island)) +
            VoyageLine() + QStringLiteral("\n") +
            QCoreApplication::translate("TForm19", "\nЗадание успешно выполнено!\n\n"));
        problems << TextProblems(Form19, english);
    }
    // The recruit search's words, typed out whole just before the count of those found.
    Form13->Label1->setText(QCoreApplication::translate("TForm13", "Поиск...\nИщу..."));
    problems << TextProblems(Form13, english);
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

    // The widest figures, as the language writes them ("-2,147,483,648" in English): the money,
    // debt and deposit on the status panel and at the moneylender, the dearest unique ship, the
    // dearest repairs and the biggest crew hired.
    Game.Money = Game.Debt = Game.Deposit = INT_MIN;
    Form1->ShowMoney();
    Form1->ShowAccounts();
    problems << TextProblems(Form1, english);
    Form6->Timer1Timer();
    problems << TextProblems(Form6, english);
    Game.Money = Game.Debt = Game.Deposit = 0;
    Form9->Label2->setText(ShownNumber(Ship(LastUniqueShip).price));
    problems << TextProblems(Form9, english);
    for (qint32 type : {9, 17}) {
        Game.ShipType = type;
        Game.Sails = Game.Hull = Game.Crew = 0;
        expectModal<Form>([] { Form17->ShowModal(); },
                          [&](Form *repair) {
                              Form17->ScrollBar1->setValue(100);
                              Form17->ScrollBar2->setValue(100);
                              problems << TextProblems(repair, english);
                              CloseModal(repair);
                          });
        expectModal<Form>([] { Form15->ShowModal(); },
                          [&](Form *hiring) {
                              Form15->ScrollBar1->setValue(Form15->ScrollBar1->maximum());
                              problems << TextProblems(hiring, english);
                              CloseModal(hiring);
                          });
    }
    Game.ShipType = 0;
    return problems;
}

// A text that holds a count, as its window shows it with the count n: the money on the status
// panel, the crew in the shipyard, the gang on the market's pages, the recruits found and the
// gang in the crime story.
QString CountShown(const QString &where, int n) {
    QString shown;
    if (where == QLatin1String("money")) {
        Game.Money = n;
        Form1->ShowMoney();
        shown = Form1->Label21->text();
    } else if (where == QLatin1String("crew")) {
        Game.ShipType = 1;
        Game.Crew = n;
        expectModal<TForm4>([] { Form4->ShowModal(); },
                            [&](TForm4 *yard) {
                                shown = yard->Label2->text();
                                CloseModal(yard);
                            });
    } else if (where == QLatin1String("gang") || where == QLatin1String("bandits")) {
        Game.GangExists = true;
        Game.GangSize = n;
        expectModal<TForm11>([] { Form11->ShowModal(); },
                             [&](TForm11 *market) {
                                 market->Timer1Timer();
                                 shown = where == QLatin1String("gang") ? market->Label2->text()
                                                                        : market->Label11->text();
                                 CloseModal(market);
                             });
    } else if (where == QLatin1String("found")) {
        Game.GangLimit = n;
        expectModal<TForm13>([] { Form13->ShowModal(); },
                             [&](TForm13 *search) {
                                 for (int tick = 0; tick < 100 && TimerEnabled(search->Timer1);
                                      ++tick)
                                     search->Timer1Timer();
                                 shown = search->Label1->text();
                                 CloseModal(search);
                             });
    } else if (where == QLatin1String("story")) {
        shown = StoryLines(n).value(2);
    }
    return shown;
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

    // Russian writes a count as the game always has, "1 пиастров" too: the texts do not change.
    void countsKeepTheGamesWords_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 piastre") << "money" << 1 << "1 пиастров";
        QTest::newRow("2 piastres") << "money" << 2 << "2 пиастров";
        QTest::newRow("no money") << "money" << 0 << "0 пиастров";
        QTest::newRow("in debt") << "money" << -5 << "-5 пиастров";
        QTest::newRow("deepest debt") << "money" << INT_MIN << "-2147483648 пиастров";
        QTest::newRow("1 sailor") << "crew" << 1 << "1 матросов";
        QTest::newRow("21 sailors") << "crew" << 21 << "21 матросов";
        QTest::newRow("1 man") << "gang" << 1 << "1 человек";
        QTest::newRow("3 men") << "gang" << 3 << "3 человек";
        QTest::newRow("gang cut below zero") << "gang" << -3 << "-3 человек";
        QTest::newRow("1 bandit") << "bandits" << 1 << "Бандитов 1";
        QTest::newRow("found 1") << "found" << 1 << "Найдено \n1 бандитов";
        QTest::newRow("found 5") << "found" << 5 << "Найдено \n5 бандитов";
        QTest::newRow("found below zero") << "found" << -4 << "Найдено \n-4 бандитов";
        QTest::newRow("story 1") << "story" << 1 << "Банда - 1 человек(а)";
        QTest::newRow("story 7") << "story" << 7 << "Банда - 7 человек(а)";
    }
    void countsKeepTheGamesWords() {
        QFETCH(QString, where);
        QFETCH(int, count);
        QFETCH(QString, shown);
        QCOMPARE(CountShown(where, count), shown);
    }

    // The texts are measured in the fonts the windows name, each as the desktop stands in for
    // it: a machine without the project's fonts would measure some other font and prove
    // nothing, so it fails here.
    void theWindowsFontsAreTheProjectsOwn_data() {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Bookman Old Style") << "Bookman Old Style"
                                           << "URW Bookman";
        QTest::newRow("Book Antiqua") << "Book Antiqua"
                                      << "P052";
        QTest::newRow("Lucida Console") << "Lucida Console"
                                        << "DejaVu Sans Mono";
        QTest::newRow("Courier") << "Courier"
                                 << "Liberation Mono";
        QTest::newRow("Georgia") << "Georgia"
                                 << "DejaVu Serif";
    }
    void theWindowsFontsAreTheProjectsOwn() {
        QFETCH(QString, named);
        QFETCH(QString, drawn);
        // On Windows' own platform a Windows font with the Russian letters is drawn itself.
        if (QGuiApplication::platformName() == QLatin1String("windows") &&
            QFontDatabase::hasFamily(named) &&
            QFontDatabase::writingSystems(named).contains(QFontDatabase::Cyrillic))
            drawn = named;
        // A family some foundries both make is told with its foundry: "P052 [UKWN]".
        const QString resolved =
            QFontInfo(QFont(named)).family().section(QStringLiteral(" ["), 0, 0);
        qInfo("\"%s\" is drawn in \"%s\" on the %s platform", qPrintable(named),
              qPrintable(resolved), qPrintable(QGuiApplication::platformName()));
        QCOMPARE(resolved, drawn);
    }
};

class EnglishWindowsTest : public GameTest {
    Q_OBJECT

public:
    EnglishWindowsTest() : GameTest(Start::NewGame, QStringLiteral("Tester")) {}

private slots:
    // The windows are made after the translation is installed, as at start.
    void initTestCase() { QVERIFY(SetGameLanguage(QStringLiteral("en"))); }
    void cleanupTestCase() { SetGameLanguage(QStringLiteral("ru")); }

    // English counts: one of a thing, and any other number of them.
    void countsReadInEnglish_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 piastre") << "money" << 1 << "1 piastre";
        QTest::newRow("2 piastres") << "money" << 2 << "2 piastres";
        QTest::newRow("no money") << "money" << 0 << "0 piastres";
        QTest::newRow("in debt") << "money" << -5 << "-5 piastres";
        QTest::newRow("1 piastre in debt") << "money" << -1 << "-1 piastre";
        QTest::newRow("deepest debt") << "money" << INT_MIN << "-2,147,483,648 piastres";
        QTest::newRow("1 sailor") << "crew" << 1 << "1 sailor";
        QTest::newRow("21 sailors") << "crew" << 21 << "21 sailors";
        QTest::newRow("1 man") << "gang" << 1 << "1 man";
        QTest::newRow("3 men") << "gang" << 3 << "3 men";
        QTest::newRow("gang cut below zero") << "gang" << -3 << "-3 men";
        QTest::newRow("1 bandit") << "bandits" << 1 << "1 bandit";
        QTest::newRow("no bandits") << "bandits" << 0 << "0 bandits";
        QTest::newRow("found 1") << "found" << 1 << "Found \n1 bandit";
        QTest::newRow("found 5") << "found" << 5 << "Found \n5 bandits";
        QTest::newRow("found below zero") << "found" << -4 << "Found \n-4 bandits";
        QTest::newRow("story 1") << "story" << 1 << "The gang: 1 man";
        QTest::newRow("story 7") << "story" << 7 << "The gang: 7 men";
    }
    void countsReadInEnglish() {
        QFETCH(QString, where);
        QFETCH(int, count);
        QFETCH(QString, shown);
        QCOMPARE(CountShown(where, count), shown);
    }

    // The help's goal names the Russian text's sum; the victory test is what decides the win.
    void theHelpsGoalKeepsItsSum() {
        const QStringList lines = HelpText();
        const int goal = lines.indexOf(QStringLiteral("GOAL: buy the meanest ship afloat,"));
        QVERIFY(goal > 0);
        const int end = lines.indexOf(lines.value(goal - 1), goal);
        QVERIFY(end > goal);
        QVERIFY(lines.mid(goal, end - goal)
                    .join(QLatin1Char(' '))
                    .contains(QStringLiteral("500,000 piastres")));
    }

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
#ifdef Q_OS_WIN
        QSKIP("Windows has no locale variables: the game follows Windows' display language, "
              "which the Windows start check tries in English and in Russian");
#endif
#if !QT_CONFIG(process)
        QSKIP("A page starts no process and has no locale variables: in a browser the game "
              "follows the browser's languages, which the browser checks try in Russian and in "
              "English");
#else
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
#endif
    }
};

TRITONIA_TEST(RussianWindowsTest);
TRITONIA_TEST(EnglishWindowsTest);
TRITONIA_TEST(LanguageChoiceTest);
#include "translation_test.moc"
