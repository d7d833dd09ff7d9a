#include "app/forms.h"

#include "app/main_window.h"
#include "desktop/platform.h"
#include "entertainment/bet_dialog.h"
#include "entertainment/entertainment_hall.h"
#include "market/crime_story.h"
#include "market/gang_name.h"
#include "market/market.h"
#include "market/recruit_search.h"
#include "menu/about.h"
#include "menu/code_window.h"
#include "menu/confirmation.h"
#include "menu/help.h"
#include "menu/name_dialog.h"
#include "menu/options.h"
#include "menu/victory.h"
#include "moneylender/amount_dialog.h"
#include "moneylender/moneylender.h"
#include "sea/sea_voyage.h"
#include "shipyard/dismissal.h"
#include "shipyard/hiring.h"
#include "shipyard/purchase.h"
#include "shipyard/repair.h"
#include "shipyard/shipyard.h"
#include "shipyard/unique_ships.h"
#include "town/cargo_offer.h"
#include "town/job_office.h"
#include "town/shop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <iterator>
#include <type_traits>

namespace {
// One window of the game: how it is made, forgotten and found.
struct WindowSlot {
    void (*make)();
    void (*forget)();
    QWidget *(*find)();
};

template <auto &pointer> constexpr WindowSlot SlotOf() {
    using Window = std::remove_pointer_t<std::remove_reference_t<decltype(pointer)>>;
    return {[] { pointer = new Window; },
            [] {
                delete pointer;
                pointer = nullptr;
            },
            []() -> QWidget * { return pointer; }};
}

// Every window in creation order, TForm1 .. TForm26.
constexpr WindowSlot windows[] = {
    SlotOf<Form1>(),  SlotOf<Form2>(),  SlotOf<Form3>(),  SlotOf<Form4>(),  SlotOf<Form5>(),
    SlotOf<Form6>(),  SlotOf<Form7>(),  SlotOf<Form8>(),  SlotOf<Form9>(),  SlotOf<Form10>(),
    SlotOf<Form11>(), SlotOf<Form12>(), SlotOf<Form13>(), SlotOf<Form14>(), SlotOf<Form15>(),
    SlotOf<Form16>(), SlotOf<Form17>(), SlotOf<Form18>(), SlotOf<Form19>(), SlotOf<Form20>(),
    SlotOf<Form21>(), SlotOf<Form22>(), SlotOf<Form23>(), SlotOf<Form24>(), SlotOf<Form25>(),
    SlotOf<Form26>(),
};
} // namespace

// No window touches the game when it is made.
void CreateForms() {
    for (const WindowSlot &window : windows)
        window.make();
    // What a player types may be any character: edit boxes keep their fallback fonts.
    for (QWidget *window : AllForms())
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            edit->setFont(WithFallbacks(edit->font()));
    // Every label draws its text as it is written: a name the player typed or a saved game
    // brought is never read as markup, whatever signs it holds.
    for (QWidget *window : AllForms())
        for (QLabel *label : window->findChildren<QLabel *>())
            label->setTextFormat(Qt::PlainText);
}

// In the reverse order of their making.
void DestroyForms() {
    for (auto window = std::rbegin(windows); window != std::rend(windows); ++window)
        window->forget();
    SetBusyCursor(false);
}

QList<QWidget *> AllForms() {
    QList<QWidget *> all;
    for (const WindowSlot &window : windows)
        all << window.find();
    return all;
}

namespace {
// The texts a control draws: what it shows, its title or the names of its pages.
QStringList TextsOf(QWidget *widget) {
    if (auto *label = qobject_cast<QLabel *>(widget))
        return {label->text()};
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return {button->text()};
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return {group->title()};
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return {edit->text()};
    if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i)
            names << tabs->tabText(i);
        return names;
    }
    return {};
}

// Draws every text of the window once, in the font it is drawn in, on a scratch picture: the
// fonts are opened and their glyphs rendered now, not when the player first opens the window.
void ReadyForm(QWidget *window) {
    window->ensurePolished();
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const QStringList texts = TextsOf(widget);
        if (texts.isEmpty())
            continue;
        painter.setFont(widget->font());
        for (const QString &text : texts)
            if (!text.isEmpty())
                painter.drawText(QRectF(0, 0, 8, 8), Qt::TextDontClip, text);
    }
}

// What Qt's file dialog shows as it opens (its tool buttons, the places and the files of a
// folder), and the buttons of a file dialog or a message.
constexpr QStyle::StandardPixmap dialogIcons[] = {
    QStyle::SP_ArrowBack,          QStyle::SP_ArrowForward,
    QStyle::SP_FileDialogToParent, QStyle::SP_FileDialogNewFolder,
    QStyle::SP_FileDialogListView, QStyle::SP_FileDialogDetailedView,
    QStyle::SP_ComputerIcon,       QStyle::SP_DriveHDIcon,
    QStyle::SP_DirHomeIcon,        QStyle::SP_DirIcon,
    QStyle::SP_FileIcon,           QStyle::SP_DirLinkIcon,
    QStyle::SP_FileLinkIcon,       QStyle::SP_DialogOkButton,
    QStyle::SP_DialogCancelButton, QStyle::SP_DialogOpenButton,
    QStyle::SP_DialogSaveButton,
};

void ReadyFileDialogFont() {
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(WithFallbacks(QApplication::font()));
    QString letters;
    for (char16_t c = u' '; c <= u'~'; ++c)
        letters += QChar(c);
    for (char16_t c = u'А'; c <= u'я'; ++c)
        letters += QChar(c);
    painter.drawText(QRectF(0, 0, 8, 8), Qt::TextDontClip, letters + QStringLiteral("Ёё"));
}

// Readies one window per turn of the event loop while the name dialog waits for the player.
class FormReadier : public QObject {
public:
    FormReadier() : QObject(Form22) {
        Form22->installEventFilter(this);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &FormReadier::readyNext);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // Once the name dialog is on the screen, the game has nothing to do until the player
        // has typed a name.
        if (event->type() == QEvent::Paint && !timer_.isActive() && next_ == 0)
            timer_.start();
        return false;
    }

private:
    void readyNext() {
        const QList<QWidget *> forms = AllForms();
        while (next_ < forms.size() && Form22->isVisible()) {
            QWidget *window = forms[next_++];
            if (window && !window->isVisible()) {
                ReadyForm(window);
                return;
            }
        }
        // Then the font of the file dialogs, with its fallbacks, which no window of the game
        // uses (the folder's names and the dialog's own words), and the icons of the file
        // dialogs and of the buttons of every dialog, one at a time: the style keeps them.
        const qsizetype chore = next_ - forms.size();
        if (chore == 0 && Form22->isVisible()) {
            ++next_;
            ReadyFileDialogFont();
            return;
        }
        if (chore >= 1 && chore <= qsizetype(std::size(dialogIcons)) && Form22->isVisible()) {
            ++next_;
            QApplication::style()->standardIcon(dialogIcons[chore - 1]);
            return;
        }
        // All done, or the player is in the game already: what is left is readied on opening.
        timer_.stop();
        Form22->removeEventFilter(this);
    }

    QTimer timer_;
    qsizetype next_ = 0;
};
} // namespace

void ReadyFormsWhileNaming() {
    new FormReadier;
}
