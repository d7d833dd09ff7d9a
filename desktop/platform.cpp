#include "desktop/platform.h"

#include "core/language.h"
#include "desktop/os/os.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <chrono>
#include <memory>
#include <random>

namespace {
std::mt19937 &Generator() {
    static std::mt19937 engine(12345u);
    return engine;
}

bool busyCursor = false;

// Qt's styles make a standard icon anew each time one is asked for, decoding every size of its
// pictures; a file dialog asks for a dozen as it opens. This one keeps each icon it has made.
class KeptIconsStyle : public QProxyStyle {
public:
    explicit KeptIconsStyle(QStyle *style) : QProxyStyle(style) { qApp->installEventFilter(this); }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override {
        // An icon drawn for one control's state is the style's to make each time.
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        const Key key{which, QGuiApplication::layoutDirection(),
                      widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio()};
        if (auto kept = kept_.constFind(key); kept != kept_.cend())
            return *kept;
        QIcon icon = QProxyStyle::standardIcon(which, option, widget);
        kept_.insert(key, icon);
        return icon;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The desktop's icon theme changed: its icons from now on.
        if (watched == qApp && event->type() == QEvent::ThemeChange)
            kept_.clear();
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    struct Key {
        StandardPixmap which;
        Qt::LayoutDirection direction;
        qreal ratio;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) {
        return qHashMulti(seed, int(key.which), int(key.direction), key.ratio);
    }
    mutable QHash<Key, QIcon> kept_;
};

// Brings its window back over the game as soon as the window manager has minimised it, gives it
// the keyboard whenever it is shown, and gives the keyboard back to the window under it when it
// closes.
class ComeBack : public QObject {
public:
    explicit ComeBack(QWidget *window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_ && event->type() == QEvent::Show)
            ActivateWhenShown(window_);
        if (watched == window_ && event->type() == QEvent::Hide)
            ActivateWhenHidden(window_);
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            window_->isMinimized())
            QTimer::singleShot(0, window_, [window = window_] {
                if (!window->isVisible() || !window->isMinimized())
                    return;
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->show();
                window->raise();
                window->activateWindow();
            });
        return false;
    }

private:
    QWidget *window_;
};

// The file list's columns as wide as their headings and what they show, in the language the game
// speaks ("Date Modified", "Дата изменения"): Qt sizes them for samples of English contents. The
// places beside the list ("Компьютер") are shown whole as well.
void ShowColumnsWhole(QFileDialog &dialog) {
    auto *list = dialog.findChild<QTreeView *>();
    if (!list)
        return;
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    if (auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar")))
        places->setMinimumWidth(static_cast<QAbstractItemView *>(places)->sizeHintForColumn(0) +
                                2 * places->frameWidth() +
                                places->verticalScrollBar()->sizeHint().width());
}

QWidget *DialogParent() {
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// A file dialog as the game shows it, not shown yet.
std::unique_ptr<QFileDialog> MakeFileDialog(bool saving, QWidget *parent, const QString &title,
                                            const QString &filter) {
    auto dialog = std::make_unique<QFileDialog>(parent, title, QString(), filter);
    dialog->setFont(WithFallbacks(dialog->font()));
    if (saving) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // The game asks nothing before overwriting a saved game.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        // Any name is taken as typed, a missing file too: the game answers that one itself. Qt's
        // own dialog, because the desktops' dialogs insist on a file that exists when opening.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::AnyFile);
    }
    ShowColumnsWhole(*dialog);
    return dialog;
}

// The next dialog of one kind (saving or loading) where dialogs are made ahead: hidden, with no
// window over which it will open until it is asked for, and the words it was made with.
struct ReadyDialog {
    QString title;
    QString filter;
    QString language;
    QPointer<QFileDialog> dialog;
};

ReadyDialog &Ready(bool saving) {
    static ReadyDialog ready[2];
    return ready[saving ? 1 : 0];
}

// After each dialog, the next of each kind the player has opened is made again, one at a time
// when the program is idle: a dialog starts where the last one left off (Qt's dialogs remember
// the folder and its history), so one made before it would not.
void MakeDialogsAhead() {
    static int round = 0;
    ++round;
    for (const bool saving : {false, true}) {
        ReadyDialog &ready = Ready(saving);
        delete ready.dialog.data();
        if (ready.title.isNull())
            continue;
        if (!MakeAheadWhenIdle([saving, made = round] {
                ReadyDialog &next = Ready(saving);
                if (made != round || next.dialog)
                    return;
                next.language = GameLanguage();
                next.dialog = MakeFileDialog(saving, nullptr, next.title, next.filter).release();
                // Everything that does not wait for the screen is done now.
                next.dialog->ensurePolished();
                if (QLayout *layout = next.dialog->layout())
                    layout->activate();
            }))
            return;
    }
}

QString ShowFileDialog(bool saving, const QString &title, const QString &filter) {
    std::unique_ptr<QFileDialog> dialog;
    ReadyDialog &ready = Ready(saving);
    if (ready.dialog && ready.title == title && ready.filter == filter &&
        ready.language == GameLanguage()) {
        dialog.reset(ready.dialog.data());
        ready.dialog = nullptr;
        dialog->setParent(DialogParent(), dialog->windowFlags());
    } else {
        dialog = MakeFileDialog(saving, DialogParent(), title, filter);
    }
    ready.title = title;
    ready.filter = filter;
    // The folder's files as they are now: a dialog made ahead has read none of them yet.
    ListFoldersOf(*dialog);
    KeepInSight(dialog.get());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QString file = accepted ? dialog->selectedFiles().value(0) : QString();
    dialog.reset();
    MakeDialogsAhead();
    return file;
}
} // namespace

void KeepInSight(QWidget *window) {
    new ComeBack(window);
}

PlatformHooks &Hooks() {
    static PlatformHooks hooks;
    return hooks;
}

int CaptionWidth(const QWidget &window) {
    // The title bar's font, and beside the caption the window's icon and three buttons, each
    // a square as tall as the title bar.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int square = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return metrics.horizontalAdvance(window.windowTitle()) + 4 * square;
}

void ShowMessage(const QString &text) {
    if (Hooks().message) {
        Hooks().message(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("Platform", "Тритония"), text,
                    QMessageBox::Ok, DialogParent());
    // A message may repeat what was typed, any character at all, and shows it as it is.
    box.setFont(WithFallbacks(box.font()));
    box.setTextFormat(Qt::PlainText);
    // A short message ("File saved") would make a box too narrow for its caption.
    if (auto *layout = qobject_cast<QGridLayout *>(box.layout()))
        layout->addItem(new QSpacerItem(CaptionWidth(box), 0), layout->rowCount(), 0, 1,
                        layout->columnCount());
    KeepInSight(&box);
    box.exec();
}

int Random(int n) {
    if (Hooks().random)
        return Hooks().random(n);
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

void Randomize() {
    if (Hooks().randomize) {
        Hooks().randomize();
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

QString ConversionErrorText(const QString &text) {
    return QCoreApplication::translate("Platform", "\"%1\" не является целым числом").arg(text);
}

bool StrToInt(const QString &text, qint32 &value) {
    bool ok = false;
    int parsed = text.trimmed().toInt(&ok, 10);
    // An English player may write a sum as English writes it: "1,500".
    if (!ok && GameLanguage() == QLatin1String("en"))
        parsed = QLocale(QLocale::English, QLocale::UnitedStates).toInt(text.trimmed(), &ok);
    if (!ok) {
        ShowMessage(ConversionErrorText(text));
        return false;
    }
    value = parsed;
    return true;
}

QString OpenFileDialog(const QString &title, const QString &filter) {
    if (Hooks().fileDialog)
        return Hooks().fileDialog(false, title, filter);
    return ShowFileDialog(false, title, filter);
}

QString SaveFileDialog(const QString &title, const QString &filter) {
    if (Hooks().fileDialog)
        return Hooks().fileDialog(true, title, filter);
    return ShowFileDialog(true, title, filter);
}

bool StartNewCopy() {
    if (Hooks().startNewCopy)
        return Hooks().startNewCopy();
    return StartCopyOfProgram(NewCopyArguments());
}

QStringList NewCopyArguments() {
    return {QStringLiteral("--language"), GameLanguage()};
}

void OpenLink(const QString &link) {
    if (Hooks().openLink) {
        Hooks().openLink(link);
        return;
    }
    QDesktopServices::openUrl(QUrl(link));
}

void EndProgram(int code) {
    if (Hooks().endProgram) {
        Hooks().endProgram(code);
        return;
    }
    EndOfProgram(code);
}

bool OwnCaptions() {
    if (Hooks().ownCaptions)
        return Hooks().ownCaptions();
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void SetBusyCursor(bool busy) {
    if (busy == busyCursor)
        return;
    busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool BusyCursorShown() {
    return busyCursor;
}

void KeepStandardIcons() {
    // The style the player asked for (-style, QT_STYLE_OVERRIDE) or the desktop's, as before.
    if (QStyle *style = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new KeptIconsStyle(style));
}

QFont WithFallbacks(QFont font) {
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}
