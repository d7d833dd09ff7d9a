// Names the player types and texts a saved game brings are shown as they are written, in both
// languages: never read as markup, whatever signs they hold.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/save_file.h"
#include "desktop/platform.h"
#include "market/gang_name.h"
#include "market/market.h"
#include "menu/name_dialog.h"
#include "menu/options.h"
#include "moneylender/amount_dialog.h"
#include "moneylender/moneylender.h"
#include "sea/sea_voyage.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {
// The label draws its text as written: as plain text, or guessing with nothing to guess from.
bool DrawnAsWritten(const QLabel *label) {
    // Under AutoText a label asks mightBeRichText itself, so the same question tells how it will
    // draw: "<b>x</b>" would turn bold and fails, "1 < 2" has no tag and passes. Any other format
    // fails whatever the text is.
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// The label shows exactly the words, drawn as written.
#define SHOWS_AS_WRITTEN(label, words)                                                             \
    do {                                                                                           \
        QCOMPARE((label)->text(), words);                                                          \
        QVERIFY2(DrawnAsWritten(label), qPrintable((label)->objectName() + " reads markup"));      \
    } while (false)
} // namespace

// Takes the same names down two roads into the game, typed in its dialogs and loaded from a save,
// and checks the labels they end up in. PlainTextEnglishTest inherits both tests.
class PlainTextTest : public GameTest {
    Q_OBJECT

public:
    PlainTextTest() : GameTest(Start::FreshWindows) {}

protected:
    // One directory serves all rows, each writing the same file anew, and goes away with the test
    // object.
    QTemporaryDir dir;

private slots:
    // Each name would look different if read as markup: the tags would vanish, the picture would
    // leave no text, and "a &amp; b" would become "a & b". "1 < 2" has the sign without a tag.
    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("bold") << "<b>x</b>";
        QTest::newRow("picture") << "<img src=\"x\">";
        QTest::newRow("entity") << "a &amp; b";
        QTest::newRow("less than") << "1 < 2";
        QTest::newRow("heading") << "<h1>Big</h1>";
        QTest::newRow("Russian in bold") << "<b>Джек</b>";
    }

    // Typed into the name dialog, the options, the gang's name and a sum's edit box.
    void typedNames_data() { names_data(); }
    void typedNames() {
        QFETCH(QString, name);
        QVERIFY(StartNewGame(name));
        SHOWS_AS_WRITTEN(Form1->Label18, name);

        // The label already holds this name from the start of the game. Emptied, it can pass the
        // next check only if the options dialog writes it again.
        Form1->Label18->clear();
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [&](TForm25 *options) {
                                         options->Edit1->clear();
                                         TypeText(options->Edit1, name);
                                         options->Button1->click();
                                         options->close();
                                     }));
        SHOWS_AS_WRITTEN(Form1->Label18, name);

        QVERIFY(expectModal<TForm11>([] { Form1->Button6->click(); },
                                     [&](TForm11 *market) {
                                         QVERIFY(expectModal<TForm12>(
                                             [&] { market->Button14->click(); },
                                             [&](TForm12 *gang) {
                                                 TypeText(gang->Edit1, name);
                                                 gang->Button1->click();
                                             }));
                                         // Read once the gang's dialog is gone but the market is
                                         // still open, as its label takes the new name.
                                         SHOWS_AS_WRITTEN(market->Label10, name);
                                         market->Close();
                                     }));

        // A sum that is no number is repeated in the message, as typed.
        Hooks().message = nullptr;
        Game.StatusId = 1;
        QVERIFY(expectModal<TForm6>(
            [] { Form1->Button5->click(); },
            [&](TForm6 *lender) {
                QVERIFY(expectModal<TForm8>(
                    [&] { lender->Button1->click(); },
                    [&](TForm8 *dialog) {
                        dialog->Edit1->clear();
                        TypeText(dialog->Edit1, name);
                        // With the message hook emptied above, the refusal opens a real message
                        // box. None of the names is a whole number, not even "1 < 2", so each row
                        // gets here.
                        QVERIFY(expectModal<QMessageBox>(
                            [&] { dialog->Button1->click(); },
                            [&](QMessageBox *box) {
                                QCOMPARE(box->text(), ConversionErrorText(name));
                                QCOMPARE(box->textFormat(), Qt::PlainText);
                                // The box's own format is only a setting; this inner label, found
                                // by the object name Qt gives it, is what draws the text.
                                auto *text =
                                    box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                                QVERIFY(text);
                                SHOWS_AS_WRITTEN(text, ConversionErrorText(name));
                                // The windows are left from the inside out, message, amount,
                                // moneylender, because each click that opened one is still waiting
                                // for it to close.
                                box->done(QMessageBox::Ok);
                            }));
                        dialog->Button2->click();
                    }));
                lender->Button4->click();
            }));
    }

    // Every text line of a saved game: the name, the gang, its weapons, the contract's island,
    // the job and status words.
    void loadedTexts_data() { names_data(); }
    void loadedTexts() {
        QFETCH(QString, name);
        QVERIFY(dir.isValid());
        QVERIFY(StartNewGame());
        // The save is built from a state of its own, while the running game was started without
        // this name. The name can then reach the labels only through the file.
        GameState saved;
        saved.PlayerName = name;
        saved.GangName = name;
        saved.ColdWeaponName = name;
        saved.FirearmName = name;
        saved.CargoIsland = name;
        saved.CargoTaken = true;
        saved.CargoIslandIndex = 2;
        saved.GangExists = true;
        saved.MarketVisits = 3;
        saved.Mood = 15;
        saved.ShipType = 1;
        saved.Sails = 100;
        saved.Hull = 100;
        saved.Crew = 30;
        saved.Day = 1;
        saved.Month = 1;
        saved.Year = 1645;
        SaveRecord record = RecordFromGame(saved);
        record.ClockInterval = 6000;
        // These two words are set on the record itself, after the game state has been turned into
        // it.
        record.JobWord = name;
        record.StatusWord = name;
        const QString path = dir.filePath(QStringLiteral("markup.tri"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EncodeSave(record));
        // Closing writes out what is still buffered, so the game reads a complete file.
        file.close();

        // The answer to the file dialog has to be waiting before the menu item asks for it.
        harness().fileAnswers << path;
        Form1->N4->trigger();
        // Checked before the labels, so a save that failed to load is told apart from a label that
        // draws wrongly.
        QCOMPARE(Game.PlayerName, name);
        SHOWS_AS_WRITTEN(Form1->Label18, name);
        SHOWS_AS_WRITTEN(Form1->Label19, name);
        SHOWS_AS_WRITTEN(Form1->Label20, name);

        QVERIFY(expectModal<TForm11>([] { Form1->Button6->click(); },
                                     [&](TForm11 *market) {
                                         market->Timer1Timer();
                                         SHOWS_AS_WRITTEN(market->Label10, name);
                                         SHOWS_AS_WRITTEN(market->Label12, name);
                                         SHOWS_AS_WRITTEN(market->Label13, name);
                                         market->Close();
                                     }));

        Form1->ApplySeaRule();
        QVERIFY(expectModal<TForm19>([] { Form1->Button7->click(); },
                                     [&](TForm19 *sea) {
                                         // Here the name is part of a longer text, so it is looked
                                         // for inside it, and the whole label is then checked for
                                         // markup.
                                         QVERIFY2(sea->Label1->text().contains(name),
                                                  qPrintable(sea->Label1->text()));
                                         QVERIFY(DrawnAsWritten(sea->Label1));
                                         sea->Button9->click();
                                     }));
    }
};

// The same in English: the words are translated around the names, never the names' signs.
class PlainTextEnglishTest : public PlainTextTest {
    Q_OBJECT

private slots:
    // Set once for the whole class. Qt Test also runs the private slots of a base class, so the
    // inherited tests and their rows all run again in English.
    void initTestCase() { QVERIFY(SetGameLanguage(QStringLiteral("en"))); }
    void cleanupTestCase() { SetGameLanguage(QStringLiteral("ru")); }
};

TRITONIA_TEST(PlainTextTest);
TRITONIA_TEST(PlainTextEnglishTest);
#include "plain_text_test.moc"
