// The base of the test classes: each test starts from freshly made windows and a fresh game,
// and ends by checking the harness saw no fault of the test itself.
#pragma once

#include <QObject>
#include <QString>

class GameTest : public QObject {
    Q_OBJECT
public:
    enum class Start {
        // The windows just made, the main window's new game not yet begun.
        FreshWindows,
        // A new game begun: the name dialog answered with the player's name, the day clock
        // running, and the recorders emptied of what the start left in them.
        NewGame,
    };

protected:
    explicit GameTest(Start start = Start::NewGame,
                      const QString &playerName = QStringLiteral("Тест"));

    // Runs after the common start of every test; a class adds its own preparation here.
    virtual void prepare() {}
    // Runs before the harness is checked at the end of every test.
    virtual void finish() {}

private slots:
    void init();
    void cleanup();

private:
    Start start_;
    QString playerName_;
};
