// The six jobs of the page "На дело": what each target asks of the gang, what it brings,
// and the words of the night's story.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct CrimeTarget {
    const char *caption;
    // The gang must have at least minGangSize members (the last two all seven) and weapons
    // of at least these ids.
    qint32 minGangSize;
    qint32 minColdWeaponId;
    qint32 minFirearmId;
    qint32 sum;    // the loot, and the fine when caught
    qint32 rating; // gained on success
};

// Button17 .. Button22, from purse snatching to the bank.
constexpr int CrimeTargetCount = 6;
extern const CrimeTarget CrimeTargets[CrimeTargetCount];

bool GangReadyFor(const CrimeTarget &target, qint32 gangSize, qint32 coldWeaponId,
                  qint32 firearmId);

// The six ways of telling the loot, by the draw of Random(6).
QStringList SuccessTextsFor(qint32 sum);
QString FineText(qint32 sum);
QString EscapeText();
// The four lines before the outcome; the third names the gang's size.
QStringList StoryLines(qint32 gangSize);
