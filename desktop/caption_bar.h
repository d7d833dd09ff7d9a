// The caption the game draws itself over a window without border icons, where the desktop's
// window manager would put its close, minimise and maximise buttons on the window whatever the
// window asks (X11): the window goes without the manager's frame, and this bar takes the place
// of its title bar and its thin border.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

class QLabel;

class CaptionBar : public QWidget {
    Q_OBJECT
public:
    // The border line around the window and its title band.
    static constexpr int Border = 1;

    // A caption over window, which then follows it: its title, its place, its showing and
    // hiding, whether it is the active window. Dragging the caption moves the window.
    explicit CaptionBar(QWidget *window);

    // How far the caption reaches above the window: the title band with the border line on top.
    int TitleHeight() const { return titleHeight_; }
    // The title as drawn.
    QLabel *Title() const { return title_; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Stands over the window and around it, the window's own rectangle left out.
    void FollowPlace();
    // Writes the window's title, in a smaller letter when the whole title needs it.
    void FollowTitle();
    // The active window's colours, or the inactive ones.
    void FollowActivation();

    QWidget *window_;
    QLabel *title_;
    QFont titleFont_;
    int titleHeight_;
    // While the caption is dragged: the pointer's place relative to the window's corner.
    std::optional<QPoint> grip_;
};
