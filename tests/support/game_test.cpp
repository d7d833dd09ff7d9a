/*
 * Surrounds each test with a common start and end: init() resets everything, plays the new game if
 * asked and calls prepare(), while cleanup() calls finish() before checking the harness, so faults
 * from finish() count too.
 */
#include "tests/support/game_test.h"

#include "tests/support/harness.h"

GameTest::GameTest(Start start, const QString &playerName)
    : start_(start), playerName_(playerName) {}

void GameTest::init() {
    ResetGame();
    if (start_ == Start::NewGame) {
        QVERIFY(StartNewGame(playerName_));
        harness().messages.clear();
        harness().randomBounds.clear();
        harness().randomizeCalls = 0;
    }
    prepare();
}

void GameTest::cleanup() {
    finish();
    CHECK_HARNESS();
}
