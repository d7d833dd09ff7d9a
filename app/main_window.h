// The main window: the status panel, the date with its speed labels, the seven doors of the
// town, the menu, and the day clock that makes one game day per tick.
#pragma once

#include "core/hub.h"
#include "ui_main_window.h"

#include <QMainWindow>
#include <QTimer>

class TForm1 : public QMainWindow, public Ui::TForm1, public MainHub {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The day clock.
    QTimer *Timer1;

    // New-game start: the name dialog, then the values of a fresh game.
    void FormActivate();

    void Timer1Timer();
    void NowDate();
    // Turns Mood into its word; at zero or below the character dies and the program ends.
    void Nastroi() override;

    // The doors of the town and the menu; each opens its window modally.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void hr1Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void Label34Click();

    // Writes the running game to SaveFileName (".tri" added to a bare name) and reads it back.
    void Save();
    void Load();

    // Speed labels: 1x, 2x, 4x.
    void Label31Click();
    void Label32Click();
    void Label33Click();
    // Marks the label of the clock's interval red; any other interval leaves the colours.
    void ShowSpeed();

    // "Море" is open exactly with a ship and at least thirty sailors.
    void ApplySeaRule();

    // Writes the three date labels from Day, Month and Year.
    void ShowDate();

    // What the places show on the status panel and ask of the day clock.
    void ShowMoney() override;
    void ShowAccounts() override;
    void ShowRating() override;
    void ShowJob() override;
    void ShowShip(const QString &hullCaption) override;
    void ShowNoShip() override;
    void ShowSails() override;
    void ShowHull() override;
    void ShowCrew() override;
    void ShowNoCrew() override;
    void SetSeaOpen(bool open) override;
    void ShowPlayerName() override;
    void SetClockRunning(bool running) override;
    int ClockInterval() const override;
    // Sets the clock to one of the three speeds and marks its label red.
    void SetSpeed(int interval) override;
    void CloseMainWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Enter presses the focused door, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowJobWords(const QString &job, const QString &status);

    bool dead_ = false;
    // The job and status words as the panel holds them, in Russian: what a save writes.
    QString jobWord_;
    QString statusWord_;
};

extern TForm1 *Form1;
