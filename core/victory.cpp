/*
 * Composes the closing text and shows it in a small window with two ways on. The constructor fills
 * Memo1 from VictoryText and connects the buttons: Button1 just closes the window, while Button2
 * goes through StartNewCopyAndClose.
 */
#include "core/victory.h"

#include "core/code_window.h"
#include "core/confirmation.h"
#include "core/looks.h"

TForm24 *Form24 = nullptr;

QStringList VictoryText() {
    QStringList lines = {
        QStringLiteral("ПОЗДРАВЛЯЮ ВАС!!! Вы прошли игру "),
        QStringLiteral("\"Тритония\" полностью!!!"),
        QStringLiteral("Если хотите, можете пройти её снова, но "),
        QStringLiteral("только с кодами."),
        QStringLiteral("Для этого найдите в главном окне \"секретную "),
        QStringLiteral("область\" - она находится под текущим временем и "),
        QStringLiteral("представляет из себя 1 пиксель закрашенный "),
        QStringLiteral("красным цветом (при наведении мышкой на эту "),
        QStringLiteral("область курсор принимает вид руки). Нажмите на эту "),
        QStringLiteral("область, появится окно ввода кодов. Введите "),
        QStringLiteral("понравивщиеся вами коды:"),
    };
    // The codes are read from SecretCodes, so a change to that list shows up here by itself. Code
    // and description are joined with nothing between them, so any separator has to be part of
    // told.
    for (const SecretCode &code : SecretCodes())
        lines << QString::fromLatin1(code.code) + QString::fromUtf8(code.told);
    lines << QStringLiteral("------------") << QStringLiteral("Удачи Вам!");
    return lines;
}

TForm24::TForm24(QWidget *parent) : Form(parent) {
    // Must come first: it creates Memo1 and the buttons used below.
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(329, 316);
    SetBackground(Memo1, Colours::Face3D);
    Memo1->document()->setDocumentMargin(2);
    // Set as plain text, so no character in a code or its description is taken for markup.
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
