// Every text a player must read stands out from what is behind it: at least 4.5 to 1 in relative
// luminance (the WCAG measure), on every window and every page, in both languages. The text's
// colour is the one its control draws it in; what stands behind it is read from the window's
// picture. Disabled controls are drawn faint on purpose and left aside.
#include "app/forms.h"
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/language.h"
#include "desktop/form.h"
#include "market/crime_story.h"
#include "market/crimes.h"
#include "market/market.h"
#include "market/recruit_search.h"
#include "menu/confirmation.h"
#include "moneylender/moneylender.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"
#include "town/shop.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <cmath>

namespace {
double Luminance(const QColor &colour) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(const QColor &a, const QColor &b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// What most of a rectangle of the picture shows: the ground the text stands on (the letters
// take the lesser part of the room around them).
QColor Ground(const QImage &picture, const QRect &rect) {
    QHash<QRgb, int> counts;
    const QRect inside = rect.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    int seen = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > seen) {
            most = it.key();
            seen = it.value();
        }
    return QColor::fromRgb(most);
}

// Every readable text of the window as it stands, with the colour drawn and the ground behind.
QStringList ContrastProblems(QWidget *window) {
    window->ensurePolished();
    const QImage picture = window->grab().toImage().scaled(window->size());
    QStringList problems;
    auto check = [&](QWidget *widget, const QString &text, QPalette::ColorRole role, QRect rect) {
        if (text.trimmed().isEmpty())
            return;
        const QColor ink = widget->palette().color(role);
        const QColor ground =
            Ground(picture, QRect(widget->mapTo(window, rect.topLeft()), rect.size()));
        const double ratio = Contrast(ink, ground);
        if (ratio < 4.5)
            problems << QStringLiteral("%1 %2 \"%3\": %4 on %5 is %6 to 1")
                            .arg(QString::fromLatin1(window->metaObject()->className()),
                                 widget->objectName(), text.simplified(), ink.name(), ground.name())
                            .arg(ratio, 0, 'f', 2);
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            check(label, label->text(), label->foregroundRole(), label->contentsRect());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            // Inside the bevel.
            check(button, button->text(), QPalette::ButtonText,
                  button->rect().adjusted(3, 3, -3, -3));
        } else if (auto *option = qobject_cast<QAbstractButton *>(widget)) {
            check(option, option->text(), option->foregroundRole(), option->rect());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            check(box, box->title(), QPalette::WindowText,
                  QRect(0, 0, box->width(), box->fontMetrics().height()));
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            check(edit, edit->text(), QPalette::Text, edit->rect().adjusted(2, 2, -2, -2));
        } else if (auto *memo = qobject_cast<QTextEdit *>(widget)) {
            check(memo, memo->toPlainText(), QPalette::Text, memo->viewport()->geometry());
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            check(plain, plain->toPlainText(), QPalette::Text, plain->viewport()->geometry());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, tabs->tabText(i), QPalette::WindowText, tabs->tabRect(i));
        }
    }
    return problems;
}

// The texts only some moments show: the question asked, the moneylender's and the market's
// figures as their refreshers write them, the story of a crime with its ending, the recruits
// found, and something typed in every edit box.
void ShowPassingTexts(QWidget *window) {
    if (window == Form26) {
        Form26->Label1->setText(NewGameQuestion());
    } else if (window == Form6) {
        Form6->Timer1Timer();
    } else if (window == Form11) {
        Form11->Timer1Timer();
    } else if (window == Form14) {
        QString story = QStringLiteral("\n");
        for (const QString &line : StoryLines(7))
            story += line + QLatin1Char('\n');
        Form14->Label1->setText(story + FineText(3000));
    } else if (window == Form13) {
        Form13->Label1->setText(QStringLiteral("Найдено \n5 бандитов"));
    }
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("Чёрная метка 1500"));
}

QStringList OpenEveryWindow() {
    QStringList problems;
    Form1->show();
    problems << ContrastProblems(Form1);
    for (QWidget *window : AllForms()) {
        auto *form = qobject_cast<Form *>(window);
        if (!form)
            continue;
        const bool opened = expectModal<Form>(
            [&] { form->ShowModal(); },
            [&](Form *shown) {
                ShowPassingTexts(shown);
                ForEachPage(shown, [&](const QString &) { problems << ContrastProblems(shown); });
                CloseModal(shown);
            });
        if (!opened)
            problems << QStringLiteral("%1 did not open")
                            .arg(QString::fromLatin1(window->metaObject()->className()));
    }
    // The shop with all its goods sold says so in its own colour.
    Game.StatusId = 5;
    expectModal<Form>([] { Form3->ShowModal(); },
                      [&](Form *shop) {
                          problems << ContrastProblems(shop);
                          CloseModal(shop);
                      });
    problems.removeDuplicates();
    return problems;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        SetGameLanguage(QStringLiteral("ru"));
        CHECK_HARNESS();
    }

    void everyTextStandsOut_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << "ru";
        QTest::newRow("en") << "en";
    }
    void everyTextStandsOut() {
        QFETCH(QString, language);
        QVERIFY(SetGameLanguage(language));
        ResetGame();
        QVERIFY(StartNewGame(QStringLiteral("Tester")));
        QStringList problems = OpenEveryWindow();
        RichGame();
        Form1->ShowJob();
        Form1->ShowMoney();
        Form1->ShowAccounts();
        problems << OpenEveryWindow();
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

TRITONIA_TEST(ContrastTest);
#include "contrast_test.moc"
