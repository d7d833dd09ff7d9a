// The market's goods and the gang's people: twelve weapons, the gang limit each job allows,
// and the seven recruits who always join in the same order.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

enum class WeaponKind { Cold, Firearm };

struct Weapon {
    const char *caption; // as the button reads, with the price
    qint32 price;
    WeaponKind kind;
    qint32 id; // 1..6 within its kind; the higher, the better
    // As the game keeps it, in Russian; the crime page shows it in the player's language.
    // Not always the caption less its price.
    const char *name;
};

// Button1 .. Button12 of the page "Покупки", in that order.
constexpr int WeaponCount = 12;
extern const Weapon Weapons[WeaponCount];

// The most gang members the job allows; nothing for a job the market does not know,
// which leaves the limit as it was.
std::optional<qint32> GangLimitForJob(qint32 jobId);

// The recruits in the order they join: slot 1 (Label3) .. slot 7 (Label9).
constexpr int RosterSize = 7;
QString RecruitName(int member);
QString EmptySlotText();
