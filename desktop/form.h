// The base of every window but the main one: shown modally, activated once per opening,
// told of every closing.
#pragma once

#include <QDialog>

class CaptionBar;
class QKeyEvent;
class QScrollBar;
class QWidget;

// The keyboard as on the desktop the game was made for: Enter presses the button that has the
// focus, as Space does. True when the key was such a press (the button has been clicked).
bool PressFocusedButton(QWidget *window, QKeyEvent *event);

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Shows the window, runs FormActivate once (so its messages stand over the visible
    // window), then waits until it closes. Returns the result it closed with.
    int ShowModal();

    // Closes the window from the game's own controls, also one the player cannot close.
    void Close();

    // Every way of closing ends here, so FormClose runs on each.
    void done(int result) override;
    void reject() override;

protected:
    virtual void FormActivate() {}
    virtual void FormClose() {}

    // A window without title-bar buttons: the window manager does not close it. Where the window
    // manager would draw its buttons all the same (OwnCaptions), the window goes without its
    // frame and gets a caption of the game's own instead.
    void SetNoBorderIcons();
    // No caption bar at all; the window manager can still close it unless SetNoBorderIcons is
    // also set.
    void SetBorderless();
    // Fixed single border: the size set here stays.
    void SetFixedClientSize(int width, int height);
    // Centres the window on the desktop.
    void CentreOnDesktop();
    // Puts the window's frame (the caption of the game's own, when it has one) with its top-left
    // corner at place, as the desktop places a framed window moved there.
    void MoveFrameTo(const QPoint &place);
    // A scroll bar of the old kind: a click in its groove beside the thumb, Page Up and Page Down
    // move it by one, as the arrows do. The thumb keeps its size.
    static void PageByOne(QScrollBar *bar);

    void closeEvent(QCloseEvent *event) override;
    // Enter presses the focused button; Escape closes no window: a window closes only the ways
    // its description gives.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool userClosable_ = true;
    bool closingFromGame_ = false;
    bool borderless_ = false;
    CaptionBar *caption_ = nullptr;
};
