/*
 * Builds the modal help window and the text it shows. The constructor joins the lines of HelpText
 * into the memo, centres them and wires the button. On opening, ShowModal calls FormActivate,
 * which stops the day clock through Hub(); the button calls Close, and closing leads through Form
 * to FormClose, which starts the clock again. The hub must therefore be set before the window is
 * opened, though not before it is made.
 */
#include "core/help.h"

#include "core/hub.h"
#include "core/looks.h"

#include <QTextBlockFormat>
#include <QTextCursor>

// Starts null, and the constructor does not set it: whoever creates the window assigns it.
TForm21 *Form21 = nullptr;

// Each entry becomes one paragraph of the memo, so a new line of help is a new entry without a
// line break of its own. An empty QString gives a blank line: "a", QString(), "b" are joined to
// "a\n\nb", three paragraphs with the middle one empty. The text is returned as written here,
// without a translation lookup.
QStringList HelpText() {
    const QString separator = QStringLiteral("--------------------------------------");
    return {
        QStringLiteral("СПРАВКА К ИГРЕ \"ТРИТОНИЯ\""),
        separator,
        QStringLiteral("ЦЕЛЬ - вы должны купить самый крутой "),
        QStringLiteral("корабль, заработать 500000 пиастров, "),
        QStringLiteral("организовать банду из семи человек."),
        separator,
        QStringLiteral("НАВИГАЦИЯ."),
        QString(),
        QStringLiteral("а) Работа - место получения новой "),
        QStringLiteral("работы. Работу вам дадут, если вы "),
        QStringLiteral("подходите под её требования и у вас "),
        QStringLiteral("хватает очков рейтинга."),
        QStringLiteral(" "),
        QStringLiteral("б) Магазин - можно купить тот или иной "),
        QStringLiteral("предмет, без которого не дадут новую "),
        QStringLiteral("работу. Здесь же, если у вас есть "),
        QStringLiteral("корабль, можно договориться с купцом "),
        QStringLiteral("и отвезти его товар на другой остров."),
        QString(),
        QStringLiteral("в) Верфь - тут вы будете покупать корабли, "),
        QStringLiteral("чинить и продавать их, нанимать и "),
        QStringLiteral("увольнять матросов. Выбор - от шлюпа "),
        QStringLiteral("до фрегата, а есть ещё и современные "),
        QStringLiteral("корабли (авианосцы, подводные лодки), "),
        QStringLiteral("о которых пока умолчу. Когда вы "),
        QStringLiteral("покупаете новый корабль, старый "),
        QStringLiteral("достаётся хозяину верфи, поэтому "),
        QStringLiteral("сначала продайте его. После покупки "),
        QStringLiteral("корабля команду придётся нанимать "),
        QStringLiteral("заново. Цены указаны примерные."),
        QString(),
        QStringLiteral("г) Развлечения - говорит само за себя. "),
        QStringLiteral("Четыре развлечения только поднимают "),
        QStringLiteral("настроение, а ещё четыре могут "),
        QStringLiteral("принести и немного денег."),
        QString(),
        QStringLiteral("д) Ростовщик - \"банк в 17-ом веке\", так и "),
        QStringLiteral("есть. Долг растёт на 10% в неделю, "),
        QStringLiteral("вклад - на 5% в неделю. Пока вы не "),
        QStringLiteral("вернёте долг, новых денег ростовщик "),
        QStringLiteral("в долг не даст."),
        QString(),
        QStringLiteral("е) Рынок - сразу скажу, что вы неправильно "),
        QStringLiteral("подумали: здесь не торгуют, здесь вы - "),
        QStringLiteral("вор. Создайте банду, найдите в неё "),
        QStringLiteral("людей, купите холодное и огнестрельное "),
        QStringLiteral("оружие и идите на дело. Начинать "),
        QStringLiteral("придётся с кошельков и мобильных "),
        QStringLiteral("телефонов, а до магазина ещё надо "),
        QStringLiteral("дорасти."),
        QString(),
        QStringLiteral("ж) Море - здесь вы осуществляете свои "),
        QStringLiteral("плавания по морской карте. Договоритесь "),
        QStringLiteral("в магазине о грузе и плывите на "),
        QStringLiteral("названный остров - какой именно, "),
        QStringLiteral("подскажет судовой журнал внизу окна "),
        QStringLiteral("моря. Штормы ломают мачты и рвут "),
        QStringLiteral("паруса. Пираты обстреливают корабль, "),
        QStringLiteral("но сильный корабль сам их потопит и "),
        QStringLiteral("получит немного денег. Корабль в "),
        QStringLiteral("плохом состоянии (паруса и корпус) в "),
        QStringLiteral("море не выйдет, пока его не починят."),
        separator,
        QStringLiteral("СОВЕТЫ ОТ АВТОРА."),
        QStringLiteral("Я рекомендую вам:"),
        QStringLiteral("1) Брать в долг как можно реже: "),
        QStringLiteral("проценты могут обогнать зарплату."),
        QStringLiteral("2) Продавать старый корабль, прежде "),
        QStringLiteral("чем покупать новый."),
        QStringLiteral("3) Не играть в азартные игры, пока не "),
        QStringLiteral("заработаете достаточно денег: выиграть "),
        QStringLiteral("там трудно."),
        separator,
        QStringLiteral("НАПОСЛЕДОК."),
        QStringLiteral("Пройдите игру до конца: в награду вы "),
        QStringLiteral("узнаете коды (много денег, лучший "),
        QStringLiteral("корабль и многое другое), с которыми "),
        QStringLiteral("играть станет ещё интереснее."),
        separator,
        QStringLiteral("\"Тритония\""),
        QStringLiteral("Права принадлежат проекту \"Тритония\""),
        QStringLiteral("Разработка: проект \"Тритония\""),
        QStringLiteral("Выпуск 2026 года"),
    };
}

TForm21::TForm21(QWidget *parent) : Form(parent) {
    // Creates Memo1 and BitBtn1, so it has to come before every line that touches them.
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(249, 313);
    SetBackground(this, Colours::InfoBackground);
    SetBackground(Memo1, Colours::InfoBackground);
    SetTextColour(BitBtn1, Colours::Navy);
    // The mouse moves over the viewport, a child widget with its own cursor, so the arrow is set
    // there and not on Memo1 itself.
    Memo1->viewport()->setCursor(Qt::ArrowCursor);

    Memo1->setPlainText(HelpText().join(QLatin1Char('\n')));
    // Alignment belongs to each paragraph, so the cursor selects the whole document after the text
    // is in; done earlier, there would be no help lines to select. Merging changes the alignment
    // alone and leaves the other paragraph settings as they are.
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    // Comes after the fixed size, so the window is centred at the size it keeps.
    CentreOnDesktop();
    // SetNoBorderIcons shuts out Escape and the window manager, which makes this button the
    // player's way out.
    connect(BitBtn1, &QPushButton::clicked, this, &TForm21::BitBtn1Click);
}

// Waiting in a modal window does not stop Qt timers, so without this pause days would go by while
// the player reads.
void TForm21::FormActivate() {
    Hub().SetClockRunning(false);
}

// The clock starts again with a full day ahead, however it stood before.
void TForm21::FormClose() {
    // Form calls this on every way of closing, so the pause from FormActivate cannot outlast the
    // window.
    Hub().SetClockRunning(true);
}

void TForm21::BitBtn1Click() {
    Close();
}
