/*
 * Builds the closing text from one translated block and the table of secret codes, and places it
 * in the memo once, when the window is constructed. After that one button closes the window and
 * the other hands over to StartNewCopyAndClose.
 */
#include "menu/victory.h"

#include "desktop/looks.h"
#include "menu/code_window.h"
#include "menu/confirmation.h"

TForm24 *Form24 = nullptr;

QStringList VictoryText() {
    // Translated as a whole and split afterwards, so a translation is free to break its lines
    // elsewhere. The Russian block gives eleven lines and the ending two, so the eighteen named in
    // the header count on five codes.
    QStringList lines = TForm24::tr("ПОЗДРАВЛЯЮ ВАС!!! Вы прошли игру \n"
                                    "\"Тритония\" полностью!!!\n"
                                    "Если хотите, можете пройти её снова, но \n"
                                    "только с кодами.\n"
                                    "Для этого найдите в главном окне \"секретную \n"
                                    "область\" - она находится под текущим временем и \n"
                                    "представляет из себя 1 пиксель закрашенный \n"
                                    "красным цветом (при наведении мышкой на эту \n"
                                    "область курсор принимает вид руки). Нажмите на эту \n"
                                    "область, появится окно ввода кодов. Введите \n"
                                    "понравивщиеся вами коды:")
                            .split(QLatin1Char('\n'));
    // The codes are typed the same in every language; only what they do is told in it.
    for (const SecretCode &code : SecretCodes())
        lines << QString::fromLatin1(code.code) + TForm24::tr(code.told);
    lines << QStringLiteral("------------") << TForm24::tr("Удачи Вам!");
    return lines;
}

TForm24::TForm24(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(329, 316);
    SetBackground(Memo1, Colours::Face3D);
    Memo1->document()->setDocumentMargin(2);
    // The lines are joined again because the memo takes a single string.
    Memo1->setPlainText(VictoryText().join(QLatin1Char('\n')));
    CentreOnDesktop();
    connect(Button1, &QPushButton::clicked, this, &TForm24::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm24::Button2Click);
}

// The day clock has been running all along; the game simply goes on.
void TForm24::Button1Click() {
    Close();
}

void TForm24::Button2Click() {
    StartNewCopyAndClose();
}
