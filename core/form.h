// The base of every window but the main one: shown modally, activated once per opening,
// told of every closing.
#pragma once

#include <QDialog>

class QScrollBar;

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

    // A window without title-bar buttons: Escape and the window manager do not close it.
    void SetNoBorderIcons();
    // No caption bar at all; the player can still close it with Escape unless
    // SetNoBorderIcons is also set.
    void SetBorderless();
    // Fixed single border: the size set here stays.
    void SetFixedClientSize(int width, int height);
    // Centres the window on the desktop.
    void CentreOnDesktop();
    // A scroll bar of the old kind: a click in its groove beside the thumb, Page Up and Page Down
    // move it by one, as the arrows do. The thumb keeps its size.
    static void PageByOne(QScrollBar *bar);

    void closeEvent(QCloseEvent *event) override;

private:
    bool userClosable_ = true;
    bool closingFromGame_ = false;
};
