/*
 * Gives the game its dialogs, random numbers, new process, links and busy cursor. Most of these
 * functions first look in Hooks() and, when a matching hook is set, let it do the whole job;
 * otherwise they go to Qt or the standard library. The random engine and the busy flag are shared
 * state that lasts as long as the program.
 */
#include "core/platform.h"

#include "core/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>
#include <chrono>
#include <random>

namespace {
// The seed is fixed, so without Randomize every run draws the same sequence.
std::mt19937 &Generator() {
    static std::mt19937 engine(12345u);
    return engine;
}

bool busyCursor = false;

// A dialog opened while another modal window is up must belong to that one, or it could end up
// behind it; with no active window the parent is null.
QWidget *DialogParent() {
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}
} // namespace

PlatformHooks &Hooks() {
    static PlatformHooks hooks;
    return hooks;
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
    box.exec();
}

int Random(int n) {
    if (Hooks().random)
        return Hooks().random(n);
    if (n < 1)
        return 0;
    // Both bounds are inclusive, hence n - 1: Random(6) gives 0 to 5. The check above keeps the
    // range from being empty for n below 1.
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

void Randomize() {
    if (Hooks().randomize) {
        Hooks().randomize();
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the upper half of the clock count into the lower, so both halves affect the 32 bits
    // the engine is seeded from.
    Generator().seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

QString ConversionErrorText(const QString &text) {
    return QCoreApplication::translate("Platform", "\"%1\" не является целым числом").arg(text);
}

bool StrToInt(const QString &text, qint32 &value) {
    bool ok = false;
    // Blanks around the number are accepted, so " 42 " gives 42, while "4x", an empty text or a
    // number beyond 32 bits fails. On failure the player sees the text untrimmed and value keeps
    // what it held.
    const int parsed = text.trimmed().toInt(&ok, 10);
    if (!ok) {
        ShowMessage(ConversionErrorText(text));
        return false;
    }
    value = parsed;
    return true;
}

QString OpenFileDialog(const QString &title, const QString &filter) {
    // The hook serves both dialogs; false asks it to open, true to save.
    if (Hooks().fileDialog)
        return Hooks().fileDialog(false, title, filter);
    // Any name is taken as typed, a missing file too: the game answers that one itself. Qt's own
    // dialog, because the desktops' dialogs insist on a file that exists when opening.
    QFileDialog dialog(DialogParent(), title, QString(), filter);
    dialog.setFont(WithFallbacks(dialog.font()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string if the list is empty, the same answer as a cancelled dialog.
    return dialog.selectedFiles().value(0);
}

QString SaveFileDialog(const QString &title, const QString &filter) {
    if (Hooks().fileDialog)
        return Hooks().fileDialog(true, title, filter);
    QFileDialog dialog(DialogParent(), title, QString(), filter);
    dialog.setFont(WithFallbacks(dialog.font()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The game asks nothing before overwriting a saved game.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

bool StartNewCopy() {
    if (Hooks().startNewCopy)
        return Hooks().startNewCopy();
    // Always our own executable, never a name looked up in the current folder.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), NewCopyArguments());
}

// Passes on the language in force, so the new copy does not choose again from the desktop.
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
    // Only asks the event loop to finish: control returns to the caller, whose remaining lines
    // still run.
    QCoreApplication::exit(code);
}

bool OwnCaptions() {
    if (Hooks().ownCaptions)
        return Hooks().ownCaptions();
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void SetBusyCursor(bool busy) {
    // Qt stacks override cursors, so each set needs its own restore. Skipping repeated calls keeps
    // at most one on the stack, and one SetBusyCursor(false) is enough after several true.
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

QFont WithFallbacks(QFont font) {
    // Replaces the whole strategy, which drops a NoFontMerging flag and lets Qt take characters
    // the font lacks from other fonts.
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}
