// What Qt itself draws for the game speaks the game's language: the file dialogs, their file
// list's headings shown whole, an edit box's menu; a file dialog opened again opens as the first
// did and lists the folder as it is by then; and a message box is wide enough for its caption,
// however short its message.
#include "core/language.h"
#include "desktop/platform.h"
#include "tests/support/harness.h"
#include "tests/support/languages.h"
#include "tests/support/registry.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <memory>

namespace {
// Runs action on the first dialog of class D that trigger shows, then closes it.
template <class D>
bool OnDialog(const std::function<void()> &trigger, std::function<void(D *)> action) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        seen = true;
        action(dialog);
        dialog->reject();
    });
    poll.start();
    trigger();
    return seen;
}

QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

bool HasLatin(const QString &text) {
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.contains(latin);
}
} // namespace

class QtWordsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ResetGame();
        // The real dialogs and boxes, not the recorders.
        Hooks().fileDialog = nullptr;
        Hooks().message = nullptr;
    }
    void cleanup() {
        SetGameLanguage(QStringLiteral("ru"));
        ResetGame();
    }

    void fileDialogsSpeakTheGamesLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("paste");
        QTest::newRow("ru") << "ru"
                            << "Сохранить"
                            << "Отмена"
                            << "Вставить";
        QTest::newRow("en") << "en"
                            << "Save"
                            << "Cancel"
                            << "Paste";
    }
    void fileDialogsSpeakTheGamesLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, save);
        QFETCH(QString, cancel);
        QFETCH(QString, paste);
        QVERIFY(SetGameLanguage(language));
        const bool russian = language == QLatin1String("ru");

        // A folder with a saved game and a note in it, so the list shows something long in each
        // column ("plain text document").
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char *name : {"game.tri", "notes.txt"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(127, '0'));
        }
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        auto back = qScopeGuard([&] { QDir::setCurrent(before); });

        QStringList words, buttons, problems;
        const bool shown = OnDialog<QFileDialog>(
            [] { SaveFileDialog(QStringLiteral("Сохранить игру"), QStringLiteral("*.tri")); },
            [&](QFileDialog *dialog) {
                for (QLabel *label : dialog->findChildren<QLabel *>())
                    if (label->isVisible() && !label->text().isEmpty())
                        words << Plain(label->text());
                for (QPushButton *button : dialog->findChildren<QPushButton *>())
                    if (button->isVisible())
                        buttons << Plain(button->text());
                QLineEdit *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
                for (QAction *action : menu->actions())
                    if (!action->isSeparator())
                        words << Plain(action->text()).section(QLatin1Char('\t'), 0, 0);

                // Each heading of the file list whole, and each column as wide as what it shows.
                auto *list = dialog->findChild<QTreeView *>();
                QVERIFY(list);
                QVERIFY(QTest::qWaitFor(
                    [&] { return list->model()->rowCount(list->rootIndex()) > 0; }));
                QHeaderView *header = list->header();
                QVERIFY(header->count() >= 4);
                auto cut = [&] {
                    QStringList found;
                    for (int column = 0; column < header->count(); ++column) {
                        const QString heading =
                            list->model()->headerData(column, Qt::Horizontal).toString();
                        if (header->sectionSize(column) < header->sectionSizeHint(column))
                            found << QStringLiteral("\"%1\" needs %2, has %3")
                                         .arg(heading)
                                         .arg(header->sectionSizeHint(column))
                                         .arg(header->sectionSize(column));
                        const int contents =
                            static_cast<QAbstractItemView *>(list)->sizeHintForColumn(column);
                        if (column > 0 && header->sectionSize(column) < contents)
                            found << QStringLiteral("the column \"%1\" cuts what it shows")
                                         .arg(heading);
                    }
                    return found;
                };
                // The list lays its columns out once the folder has been read.
                static_cast<void>(QTest::qWaitFor([&] { return cut().isEmpty(); }, 2000));
                problems = cut();
                // The places beside the list show their names whole.
                auto *places = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
                QVERIFY(places);
                const int room = places->viewport()->width();
                const int widest = static_cast<QAbstractItemView *>(places)->sizeHintForColumn(0);
                if (room < widest)
                    problems << QStringLiteral("the places need %1, have %2").arg(widest).arg(room);
                for (int column = 0; column < header->count(); ++column)
                    words << list->model()->headerData(column, Qt::Horizontal).toString();
            });
        QVERIFY(shown);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY2(buttons.contains(save), qPrintable(buttons.join(QLatin1Char('|'))));
        QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join(QLatin1Char('|'))));
        QVERIFY2(words.contains(paste), qPrintable(words.join(QLatin1Char('|'))));
        // Every word Qt shows in the language, but the name of the file type.
        for (const QString &word : words + buttons) {
            if (word.contains(QLatin1String("*.tri")))
                continue;
            if (russian)
                QVERIFY2(!HasLatin(word), qPrintable(word));
            else
                QVERIFY2(!HasCyrillic(word), qPrintable(word));
        }
    }

    // Opened again (in a browser, the dialog made while the player did nothing), a file dialog
    // opens as the first one did, in either language: the same caption, window, size, folder
    // and an empty name; and it lists the folder as it is now, with a game come in since and one
    // written over at its new size.
    void fileDialogOpenedAgainShowsTheFolderAsItIsNow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("saving");
        QTest::newRow("ru save") << "ru" << true;
        QTest::newRow("ru load") << "ru" << false;
        QTest::newRow("en save") << "en" << true;
        QTest::newRow("en load") << "en" << false;
    }
    void fileDialogOpenedAgainShowsTheFolderAsItIsNow() {
        QFETCH(QString, language);
        QFETCH(bool, saving);
        QVERIFY(SetGameLanguage(language));
#ifdef Q_OS_WASM
        // A browser's dialogs show the folder of saved games alone: the games are put there,
        // after whatever the test program saved before.
        const QDir dir(QStringLiteral("/home/web_user/tritonia"));
        for (const QString &saved : dir.entryList(QDir::Files))
            QVERIFY(QFile::remove(dir.filePath(saved)));
#else
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
#endif
        auto write = [&](const QString &name, int size) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'x')) == size;
        };
        QVERIFY(write(QStringLiteral("старая.tri"), 10));
        // The folder the player was in last, where Qt opens the next dialog.
        QFileDialog(nullptr, QString(), dir.path());

        struct Seen {
            QString title;
            QWidget *over = nullptr;
            QSize size;
            QString folder;
            QString name;
            QStringList files;
            qint64 oldSize = -1;
        };
        auto look = [&] {
            Seen seen;
            const QString title = QStringLiteral("Игра");
            const QString filter = QStringLiteral("*.tri");
            const bool shown = OnDialog<QFileDialog>(
                [&] { saving ? SaveFileDialog(title, filter) : OpenFileDialog(title, filter); },
                [&](QFileDialog *dialog) {
                    seen.title = dialog->windowTitle();
                    seen.over = dialog->parentWidget();
                    seen.size = dialog->size();
                    seen.folder = dialog->directory().absolutePath();
                    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    seen.name = name ? name->text() : QStringLiteral("(no name box)");
                    auto *list = dialog->findChild<QTreeView *>();
                    auto *model = dialog->findChild<QFileSystemModel *>();
                    if (!list || !model)
                        return;
                    auto listed = [&] {
                        QStringList files;
                        const QModelIndex root = list->rootIndex();
                        for (int row = 0; row < list->model()->rowCount(root); ++row)
                            files << list->model()->index(row, 0, root).data().toString();
                        files.sort();
                        return files;
                    };
                    // On a desktop the folder is read in a thread of its own.
                    static_cast<void>(QTest::qWaitFor(
                        [&] { return listed().size() >= QDir(dir.path()).entryList(
                                          {filter}, QDir::Files).size(); },
                        2000));
                    seen.files = listed();
                    seen.oldSize = model->size(model->index(dir.filePath(QStringLiteral("старая.tri"))));
                });
            if (!shown)
                seen.title = QStringLiteral("(no dialog shown)");
            return seen;
        };

        const Seen first = look();
        QCOMPARE(first.title, QStringLiteral("Игра"));
        QCOMPARE(first.files, QStringList{QStringLiteral("старая.tri")});
        QCOMPARE(first.oldSize, 10);
        // The player does nothing a while; then a game comes into the folder and another is
        // written over, as a browser player's upload does without any dialog.
        QTest::qWait(800);
        QVERIFY(write(QStringLiteral("старая.tri"), 2000));
        QVERIFY(write(QStringLiteral("новая.tri"), 30));
        const Seen again = look();
        QCOMPARE(again.title, first.title);
        QCOMPARE(again.over, first.over);
        QCOMPARE(again.size, first.size);
        QCOMPARE(again.folder, first.folder);
        QCOMPARE(again.name, QString());
        QCOMPARE(again.files, (QStringList{QStringLiteral("новая.tri"), QStringLiteral("старая.tri")}));
        QCOMPARE(again.oldSize, 2000);
    }

    // "File saved" and "File loaded" are narrower than the caption: the box is not.
    void aMessageBoxShowsItsCaptionWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("ru") << "ru"
                            << "."
                            << "Тритония";
        QTest::newRow("en saved") << "en"
                                  << "File saved"
                                  << "Tritonia";
        QTest::newRow("en dot") << "en"
                                << "."
                                << "Tritonia";
    }
    void aMessageBoxShowsItsCaptionWhole() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QVERIFY(SetGameLanguage(language));
        QString title, buttons;
        int width = 0, need = 0;
        const bool shown = OnDialog<QMessageBox>(
            [&] { ShowMessage(text); },
            [&](QMessageBox *box) {
                title = box->windowTitle();
                for (QAbstractButton *button : box->buttons())
                    buttons += button->text();
                width = box->width();
                // The title bar: its font, the window's
                // icon and three buttons as wide as the bar
                // is tall.
                const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
                need = metrics.horizontalAdvance(title) +
                       4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            });
        QVERIFY(shown);
        QCOMPARE(title, caption);
        QCOMPARE(Plain(buttons), QStringLiteral("OK"));
        QVERIFY2(width >= need, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(need)));
    }
};

TRITONIA_TEST(QtWordsTest);
#include "qt_words_test.moc"
