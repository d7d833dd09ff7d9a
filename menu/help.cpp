/*
 * Builds the help page once from translated paragraphs, shows it centred in a read-through window,
 * and holds the day clock while that window is up. HelpText yields a flat list of lines, which the
 * constructor joins into one plain text so that every line becomes a text block of its own. The
 * first show event then measures those lines and, if need be, narrows the side margins before the
 * page is drawn. Activation stops the clock and closing starts it, so the two handlers have to
 * stay a pair.
 */
#include "menu/help.h"

#include "core/hub.h"
#include "desktop/looks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

// Null until the code that creates the window stores it here; the constructor does not.
TForm21 *Form21 = nullptr;

namespace {
// One paragraph of the help in the language being played, as its lines.
QStringList Paragraph(const char *text) {
    // The context must be the same "TForm21" that the QT_TRANSLATE_NOOP marks below carry, or the
    // lookup misses and the Russian source comes back. The split follows the translated text, so a
    // translation may have more or fewer lines than the Russian.
    return QCoreApplication::translate("TForm21", text).split(QLatin1Char('\n'));
}
} // namespace

// Assembles the page from top to bottom. QT_TRANSLATE_NOOP only marks a literal for the
// translation tools and hands it back unchanged; Paragraph does the lookup at run time, so the
// list is in the language installed at the moment of the call. The Russian text is the lookup key:
// altering even one space before a line break cuts a paragraph off from its existing translation.
QStringList HelpText() {
    const QString separator = QStringLiteral("--------------------------------------");
    QStringList lines;
    // Appending a list adds its lines one by one, not as a nested list, so paragraphs, separators
    // and blank lines all end up at the same level.
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "СПРАВКА К ИГРЕ \"ТРИТОНИЯ\""));
    lines << separator;
    // The figures in this and the later paragraphs are plain words, not read from the game's
    // rules: a rule that changes needs its sentence and the translations changed too.
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "ЦЕЛЬ - вы должны купить самый крутой \n"
                                                    "корабль, заработать 500000 пиастров, \n"
                                                    "организовать банду из семи человек."));
    lines << separator;
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "НАВИГАЦИЯ."));
    // An empty string still counts as a line, and the join in the constructor turns it into a
    // blank row.
    lines << QString();
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "а) Работа - место получения новой \n"
                                                    "работы. Работу вам дадут, если вы \n"
                                                    "подходите под её требования и у вас \n"
                                                    "хватает очков рейтинга."));
    lines << QStringLiteral(" ");
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "б) Магазин - можно купить тот или иной \n"
                                                    "предмет, без которого не дадут новую \n"
                                                    "работу. Здесь же, если у вас есть \n"
                                                    "корабль, можно договориться с купцом \n"
                                                    "и отвезти его товар на другой остров."));
    lines << QString();
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "в) Верфь - тут вы будете покупать корабли, \n"
                                                    "чинить и продавать их, нанимать и \n"
                                                    "увольнять матросов. Выбор - от шлюпа \n"
                                                    "до фрегата, а есть ещё и современные \n"
                                                    "корабли (авианосцы, подводные лодки), \n"
                                                    "о которых пока умолчу. Когда вы \n"
                                                    "покупаете новый корабль, старый \n"
                                                    "достаётся хозяину верфи, поэтому \n"
                                                    "сначала продайте его. После покупки \n"
                                                    "корабля команду придётся нанимать \n"
                                                    "заново. Цены указаны примерные."));
    lines << QString();
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "г) Развлечения - говорит само за себя. \n"
                                                    "Четыре развлечения только поднимают \n"
                                                    "настроение, а ещё четыре могут \n"
                                                    "принести и немного денег."));
    lines << QString();
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "д) Ростовщик - \"банк в 17-ом веке\", так и \n"
                                                    "есть. Долг растёт на 10% в неделю, \n"
                                                    "вклад - на 5% в неделю. Пока вы не \n"
                                                    "вернёте долг, новых денег ростовщик \n"
                                                    "в долг не даст."));
    lines << QString();
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "е) Рынок - сразу скажу, что вы неправильно \n"
                                                    "подумали: здесь не торгуют, здесь вы - \n"
                                                    "вор. Создайте банду, найдите в неё \n"
                                                    "людей, купите холодное и огнестрельное \n"
                                                    "оружие и идите на дело. Начинать \n"
                                                    "придётся с кошельков и мобильных \n"
                                                    "телефонов, а до магазина ещё надо \n"
                                                    "дорасти."));
    lines << QString();
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "ж) Море - здесь вы осуществляете свои \n"
                                                    "плавания по морской карте. Договоритесь \n"
                                                    "в магазине о грузе и плывите на \n"
                                                    "названный остров - какой именно, \n"
                                                    "подскажет судовой журнал внизу окна \n"
                                                    "моря. Штормы ломают мачты и рвут \n"
                                                    "паруса. Пираты обстреливают корабль, \n"
                                                    "но сильный корабль сам их потопит и \n"
                                                    "получит немного денег. Корабль в \n"
                                                    "плохом состоянии (паруса и корпус) в \n"
                                                    "море не выйдет, пока его не починят."));
    lines << separator;
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "СОВЕТЫ ОТ АВТОРА.\n"
                                                    "Я рекомендую вам:\n"
                                                    "1) Брать в долг как можно реже: \n"
                                                    "проценты могут обогнать зарплату.\n"
                                                    "2) Продавать старый корабль, прежде \n"
                                                    "чем покупать новый.\n"
                                                    "3) Не играть в азартные игры, пока не \n"
                                                    "заработаете достаточно денег: выиграть \n"
                                                    "там трудно."));
    lines << separator;
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "НАПОСЛЕДОК.\n"
                                                    "Пройдите игру до конца: в награду вы \n"
                                                    "узнаете коды (много денег, лучший \n"
                                                    "корабль и многое другое), с которыми \n"
                                                    "играть станет ещё интереснее."));
    lines << separator;
    lines << Paragraph(QT_TRANSLATE_NOOP("TForm21", "\"Тритония\"\n"
                                                    "Права принадлежат проекту \"Тритония\"\n"
                                                    "Разработка: проект \"Тритония\"\n"
                                                    "Выпуск 2026 года"));
    return lines;
}

namespace {
// Each line of the help is a line of its own. Where the longest would not fit beside the scroll
// bar (Windows draws it wider than Linux does), the page's side margins give way as far as it
// needs, so no line wraps; where it fits, the page stays as it is.
void KeepLinesWhole(QTextEdit *memo) {
    // Widths are taken in the memo's own font, so the font has to be settled before this runs.
    const QFontMetrics metrics(memo->font());
    int longest = 0;
    for (QString line : memo->toPlainText().split(QLatin1Char('\n'))) {
        // Many help lines end in a space before the break. Trailing spaces do not make a line
        // wrap, so counting them would narrow the margins for nothing.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        longest = qMax(longest, metrics.horizontalAdvance(line));
    }
    // The width left for text and margins. The scroll bar's size hint is used because the bar may
    // not have been laid out yet at the first show.
    const int page =
        memo->width() - 2 * memo->frameWidth() - memo->verticalScrollBar()->sizeHint().width();
    const qreal margin = memo->document()->documentMargin();
    // The margin is rounded up so that a fractional one never makes the room look larger than it
    // is.
    const int room = page - 2 * qCeil(margin);
    if (longest <= room)
        return;
    QTextFrameFormat format = memo->document()->rootFrame()->frameFormat();
    // Half of the excess comes off each side, rounded up. With a page of 220 and a margin of 4 the
    // room is 212; a longest line of 215 is 3 over, so each side gives up 2 and keeps 2, leaving
    // 216. A margin stops at zero, so the most that can be gained is both margins.
    const qreal side = qMax(0.0, margin - qCeil((longest - room) / 2.0));
    format.setLeftMargin(side);
    format.setRightMargin(side);
    // The frame format was a copy, so nothing changes until it is set back. The top and bottom
    // margins go back as they were.
    memo->document()->rootFrame()->setFrameFormat(format);
}
} // namespace

// The text is fetched here once, so a language installed later does not reach a window already
// made.
TForm21::TForm21(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(249, 313);
    SetBackground(this, Colours::InfoBackground);
    SetBackground(Memo1, Colours::InfoBackground);
    SetTextColour(BitBtn1, Colours::Navy);
    // The pointer over the text belongs to the viewport, not to the memo around it; without this
    // it would be the text-editing beam.
    Memo1->viewport()->setCursor(Qt::ArrowCursor);

    Memo1->setPlainText(HelpText().join(QLatin1Char('\n')));
    // Alignment is a property of the blocks, so the text must be in place first. The cursor
    // selects the whole document because otherwise only its own block would be centred, and it
    // works on the document without showing a selection in the memo.
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    CentreOnDesktop();
    connect(BitBtn1, &QPushButton::clicked, this, &TForm21::BitBtn1Click);
}

// Measures on the first show only; later shows keep the margins already found.
bool TForm21::event(QEvent *event) {
    // Before the page is first laid out and drawn.
    if (event->type() == QEvent::Show && !linesMeasured_) {
        linesMeasured_ = true;
        KeepLinesWhole(Memo1);
    }
    // Every event goes on to the base class, the show event included, so measuring adds to the
    // normal handling and does not replace it.
    return Form::event(event);
}

void TForm21::FormActivate() {
    Hub().SetClockRunning(false);
}

// The clock starts again with a full day ahead, however it stood before.
void TForm21::FormClose() {
    Hub().SetClockRunning(true);
}

// Only closes; the clock is left to FormClose.
void TForm21::BitBtn1Click() {
    Close();
}
