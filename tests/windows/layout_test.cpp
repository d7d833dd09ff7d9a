// Every window's caption, client area and place: all 26 in one table, each opened the way the
// game opens it (the main window shown, the others modally) and measured while open; and the
// fonts they are drawn in.
#include "app/forms.h"
#include "app/main_window.h"
#include "core/cp1251.h"
#include "desktop/form.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QtEndian>

namespace {
// Every character of Windows-1251, the code page of saved games and of the name boxes.
QString CodePage() {
    QByteArray bytes;
    for (int b = 0x20; b < 0x100; ++b)
        if (b != 0x7f && b != 0x98) // the two bytes the code page leaves empty
            bytes += char(b);
    return FromCp1251(bytes);
}

// The texts of the game's catalogue (translations/tritonia_en.ts, carried by the test): every
// Russian text the game shows and its English translation.
QStringList GameTexts() {
    QFile file(QStringLiteral(":/texts/tritonia_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString catalogue = QString::fromUtf8(file.readAll());
    static const QRegularExpression element(
        QStringLiteral("<(source|translation)( [^>]*)?>([^<]*)</\\1>"));
    QStringList texts;
    for (auto found = element.globalMatch(catalogue); found.hasNext();) {
        QString text = found.next().captured(3);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        texts << text;
    }
    return texts;
}

// The translations in Qt's own Russian catalogue (the .qm the game carries): the words of the
// file dialogs and message boxes. Its messages block holds each translation as UTF-16.
QStringList QtRussianTexts() {
    QFile file(QStringLiteral(":/i18n/qtbase_ru.qm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    auto word = [&](qsizetype at) { return qFromBigEndian<quint32>(data.constData() + at); };
    QStringList texts;
    qsizetype at = 16; // the magic number
    while (at + 5 <= data.size()) {
        const uchar tag = uchar(data[at]);
        const qsizetype end = at + 5 + word(at + 1);
        at += 5;
        if (tag != 0x69) { // not the messages
            at = end;
            continue;
        }
        while (at < end) {
            const uchar item = uchar(data[at++]);
            if (item == 1) // the end of a message
                continue;
            if (item == 5) { // an obsolete field of four bytes
                at += 4;
                continue;
            }
            const quint32 size = word(at);
            at += 4;
            if (size == 0xffffffff)
                continue;
            if (item == 3) { // a translation
                QString text(qsizetype(size / 2), Qt::Uninitialized);
                for (qsizetype i = 0; i < text.size(); ++i)
                    text[i] = QChar(qFromBigEndian<quint16>(data.constData() + at + 2 * i));
                texts << text;
            }
            at += size;
        }
    }
    return texts;
}
} // namespace

class LayoutTest : public GameTest {
    Q_OBJECT

public:
    LayoutTest() : GameTest(Start::FreshWindows) {}

private slots:
    void captionSizeAndPlace_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("centred");
        const struct {
            int number;
            const char *caption;
            QSize client;
            bool centred;
        } windows[] = {
            {1, "Тритония", {508, 370}, true},
            {2, "Выбрать работу!", {214, 322}, true},
            {3, "Магазин", {476, 227}, true},
            {4, "Верфь", {301, 207}, true},
            {5, "Развлечения", {390, 198}, true},
            {6, "У ростовщика", {389, 168}, true},
            // The bet dialog opens at a place of its own.
            {7, "Сделай ставку !", {324, 98}, false},
            {8, "Скока вешать граммов?..", {211, 96}, true},
            {9, "Уникальное !!! Выбери уникальный корабль!!!", {524, 260}, true},
            {10, "Покупка корабля", {248, 185}, true},
            {11, "На рынке ...", {305, 207}, true},
            {12, "Введите название банды", {215, 65}, true},
            {13, "Поиск", {137, 111}, true},
            // Wider and taller than first drawn, so the free monospace font keeps every line.
            {14, "Вы пошли на дело...", {392, 114}, true},
            {15, "В таверне... Хочу нанять матросов!!", {357, 113}, true},
            {16, "Вы уволены!! Прочь с корабля!!", {360, 96}, true},
            {17, "Починка корабля", {321, 183}, true},
            {18, "Об игре", {310, 176}, true},
            {19, "Море-море...", {282, 291}, true},
            {20, "Я предлагаю выгодню сделку", {299, 156}, true},
            {21, "Справка к игре \"Тритония\"", {249, 313}, true},
            {22, "", {324, 66}, true},
            {23, "", {150, 81}, true},
            {24, "ПОЗДРАВЛЯЕМ!!! Вы прошли игру полностью!!!", {329, 316}, true},
            {25, "Опции", {380, 152}, true},
            {26, "", {292, 93}, true},
        };
        for (const auto &window : windows)
            QTest::addRow("TForm%d", window.number)
                << window.number << QString::fromUtf8(window.caption) << window.client
                << window.centred;
    }
    void captionSizeAndPlace() {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(bool, centred);
        QWidget *window = AllForms().at(number - 1);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()),
                 QStringLiteral("TForm%1").arg(number));

        // Centres in half pixels, so odd and even sizes are measured alike.
        auto doubledCentre = [](const QRect &r) {
            return QPoint(2 * r.x() + r.width(), 2 * r.y() + r.height());
        };
        const QPoint desktopCentre =
            doubledCentre(QGuiApplication::primaryScreen()->availableGeometry());
        auto measure = [&](QWidget *shown, QWidget *clientArea) {
            QCOMPARE(shown->windowTitle(), caption);
            QCOMPARE(clientArea->size(), client);
            QPoint offset = doubledCentre(shown->frameGeometry()) - desktopCentre;
#ifdef Q_OS_WASM
            // A browser's Qt puts its title bar and border around the window where the game
            // placed the window's corner, as a window manager frames a window it is given.
            const QRect frame = shown->frameGeometry();
            const QRect inside = shown->geometry();
            offset -= QPoint(frame.width() - inside.width(), frame.height() - inside.height());
#endif
            // Within two pixels: the desktop and the window split their odd pixels, and the frame
            // is placed with the window.
            const bool atCentre = qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4;
            QVERIFY2(atCentre == centred,
                     qPrintable(QStringLiteral("centre off by (%1, %2) half pixels")
                                    .arg(offset.x())
                                    .arg(offset.y())));
        };

        if (window == Form1) {
            Form1->show();
            measure(Form1, Form1->centralWidget());
            return;
        }
        auto *form = qobject_cast<Form *>(window);
        QVERIFY(form);
        QVERIFY(expectModal<Form>([&] { form->ShowModal(); },
                                  [&](Form *shown) {
                                      QCOMPARE(shown, form);
                                      measure(shown, shown);
                                      CloseModal(shown);
                                  }));
    }

    // Each window of the table is made in its place and gone once the windows are destroyed:
    // no window is left behind, none is reached through a stale pointer.
    void destroyingLeavesNoWindow_data() {
        captionSizeAndPlace_data();
    }
    void destroyingLeavesNoWindow() {
        QFETCH(int, number);
        QPointer<QWidget> window = AllForms().at(number - 1);
        QVERIFY(window);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()),
                 QStringLiteral("TForm%1").arg(number));
        DestroyForms();
        QVERIFY(!window);
        QCOMPARE(AllForms().at(number - 1), nullptr);
        const QString className = QStringLiteral("TForm%1").arg(number);
        for (QWidget *left : QApplication::topLevelWidgets())
            QVERIFY2(QString::fromLatin1(left->metaObject()->className()) != className,
                     qPrintable(className + " is left behind"));
        CreateForms();
        QVERIFY(AllForms().at(number - 1));
    }

    // The windows draw their texts without fallback fonts, so every font they use must hold
    // every character a saved game or a name box can bring (all of Windows-1251); what a player
    // types into an edit box keeps its fallbacks.
    void ownFontsHoldTheWholeCodePage() {
        const QString codePage = CodePage();
        QSet<QString> checked;
        for (QWidget *window : AllForms()) {
            QList<QWidget *> widgets = window->findChildren<QWidget *>();
            widgets.prepend(window);
            for (QWidget *widget : widgets) {
                const QFont font = widget->font();
                const QString where = QStringLiteral("%1 %2").arg(
                    QString::fromLatin1(window->metaObject()->className()), widget->objectName());
                if (qobject_cast<QLineEdit *>(widget)) {
                    QVERIFY2(!(font.styleStrategy() & QFont::NoFontMerging), qPrintable(where));
                    continue;
                }
                QVERIFY2(font.styleStrategy() & QFont::NoFontMerging, qPrintable(where));
                if (checked.contains(font.key()))
                    continue;
                checked << font.key();
                const QRawFont raw = QRawFont::fromFont(font);
                QString missing;
                for (QChar c : codePage)
                    if (!raw.supportsCharacter(c))
                        missing += c;
                QVERIFY2(missing.isEmpty(),
                         qPrintable(
                             QStringLiteral("%1 (%2): %3").arg(where, raw.familyName(), missing)));
            }
        }
        QVERIFY(checked.size() >= 8);
    }

    // Every text of the game in both languages, every word of Qt's own dialogs in Russian, and
    // every character a player can type into a box (Windows-1251) is drawn in its own font,
    // not in a fallback: each font the windows, their edit boxes, the messages and the file
    // dialogs draw with holds every such character. In a browser those fonts carry only the
    // glyphs the game can show (cmake/subset-fonts.py): this is what finds one left out.
    void everyTextInItsOwnFont() {
        const QStringList game = GameTexts();
        const QStringList qt = QtRussianTexts();
        QVERIFY(game.contains(QStringLiteral("Тритония")));
        QVERIFY(qt.contains(QStringLiteral("Отмена")));
        auto charactersOf = [](const QStringList &texts) {
            QSet<char32_t> characters;
            for (const QString &text : texts)
                for (char32_t c : text.toUcs4())
                    if (c >= 0x20)
                        characters.insert(c);
            return characters;
        };
        const QSet<char32_t> everywhere = charactersOf(game + QStringList{CodePage()});
        // Qt's own words are drawn in the font of the messages and file dialogs alone.
        const QSet<char32_t> dialogs = everywhere + charactersOf(qt);

        QList<QPair<QFont, const QSet<char32_t> *>> fonts{{QApplication::font(), &dialogs}};
        for (QWidget *window : AllForms()) {
            fonts.append({window->font(), &everywhere});
            for (QWidget *widget : window->findChildren<QWidget *>())
                fonts.append({widget->font(), &everywhere});
        }
        QSet<QString> checked;
        QStringList missing;
        for (auto [font, wanted] : fonts) {
            font.setStyleStrategy(QFont::NoFontMerging);
            if (checked.contains(font.key()))
                continue;
            checked << font.key();
            const QRawFont raw = QRawFont::fromFont(font);
            QVERIFY2(raw.isValid(), qPrintable(font.key()));
            QString lacks;
            for (char32_t c : *wanted)
                if (!raw.supportsCharacter(uint(c)))
                    lacks += QString::fromUcs4(&c, 1);
            if (!lacks.isEmpty())
                missing << QStringLiteral("%1 (%2, %3): %4")
                               .arg(font.family(), raw.familyName(), raw.styleName(), lacks);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }
};

TRITONIA_TEST(LayoutTest);
#include "layout_test.moc"
