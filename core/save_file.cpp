#include "core/save_file.h"

#include "core/cp1251.h"

#include <QByteArrayList>
#include <QFileInfo>

namespace {
const int lineCount = 32;

const QByteArray cargoYes = "abc";
const QByteArray cargoNo = "123";
const QByteArray gangYes = "var";
const QByteArray gangNo = "begin";

// A text line keeps its bytes; a line break inside would split the file, so it becomes a blank.
QByteArray textLine(const QString &text) {
    QByteArray bytes = ToCp1251(text);
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

QByteArray numberLine(qint32 value) {
    return QByteArray::number(value);
}

// Reads the lines in order; the first integer line that is not a number stops the reading.
class LineReader {
public:
    explicit LineReader(const QByteArray &bytes) {
        lines_ = bytes.split('\n');
        // The break after the last line starts no line of its own.
        if (!lines_.isEmpty() && lines_.last().isEmpty())
            lines_.removeLast();
        if (lines_.size() > lineCount)
            lines_.resize(lineCount);
        for (QByteArray &line : lines_)
            if (line.endsWith('\r'))
                line.chop(1);
    }

    QString text() { return FromCp1251(next()); }

    QByteArray word() { return next(); }

    qint32 integer() {
        const QString line = text();
        if (failed_)
            return 0;
        bool ok = false;
        const qint32 value = line.trimmed().toInt(&ok, 10);
        if (!ok) {
            failed_ = true;
            badInteger_ = line;
        }
        return value;
    }

    bool failed() const { return failed_; }
    const QString &badInteger() const { return badInteger_; }

private:
    // A missing line reads as empty, as a short file does.
    QByteArray next() { return index_ < lines_.size() ? lines_[index_++] : QByteArray(); }

    QByteArrayList lines_;
    qsizetype index_ = 0;
    bool failed_ = false;
    QString badInteger_;
};

std::optional<bool> flag(const QByteArray &word, const QByteArray &yes, const QByteArray &no) {
    if (word == yes)
        return true;
    if (word == no)
        return false;
    return std::nullopt;
}
} // namespace

QByteArray EncodeSave(const SaveRecord &r) {
    const QByteArrayList lines = {
        textLine(r.PlayerName),     numberLine(r.Money),
        numberLine(r.Mood),         numberLine(r.JobId),
        numberLine(r.StatusId),     numberLine(r.Rating),
        numberLine(r.ItemLevel),    numberLine(r.Salary),
        numberLine(r.ShipType),     numberLine(r.Sails),
        numberLine(r.Hull),         numberLine(r.Crew),
        numberLine(r.CargoReward),  numberLine(r.CargoIslandIndex),
        textLine(r.CargoIsland),    r.CargoTaken.value_or(false) ? cargoYes : cargoNo,
        numberLine(r.Debt),         numberLine(r.Deposit),
        numberLine(r.GangSize),     numberLine(r.ColdWeaponId),
        numberLine(r.FirearmId),    textLine(r.GangName),
        textLine(r.ColdWeaponName), textLine(r.FirearmName),
        numberLine(r.MarketVisits), r.GangExists.value_or(false) ? gangYes : gangNo,
        numberLine(r.Day),          numberLine(r.Month),
        numberLine(r.Year),         numberLine(r.ClockInterval),
        textLine(r.JobWord),        textLine(r.StatusWord),
    };
    Q_ASSERT(lines.size() == lineCount);
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::optional<SaveRecord> DecodeSave(const QByteArray &bytes, QString *badInteger) {
    LineReader in(bytes);
    SaveRecord r;
    r.PlayerName = in.text();
    r.Money = in.integer();
    r.Mood = in.integer();
    r.JobId = in.integer();
    r.StatusId = in.integer();
    r.Rating = in.integer();
    r.ItemLevel = in.integer();
    r.Salary = in.integer();
    r.ShipType = in.integer();
    r.Sails = in.integer();
    r.Hull = in.integer();
    r.Crew = in.integer();
    r.CargoReward = in.integer();
    r.CargoIslandIndex = in.integer();
    r.CargoIsland = in.text();
    r.CargoTaken = flag(in.word(), cargoYes, cargoNo);
    r.Debt = in.integer();
    r.Deposit = in.integer();
    r.GangSize = in.integer();
    r.ColdWeaponId = in.integer();
    r.FirearmId = in.integer();
    r.GangName = in.text();
    r.ColdWeaponName = in.text();
    r.FirearmName = in.text();
    r.MarketVisits = in.integer();
    r.GangExists = flag(in.word(), gangYes, gangNo);
    r.Day = in.integer();
    r.Month = in.integer();
    r.Year = in.integer();
    r.ClockInterval = in.integer();
    r.JobWord = in.text();
    r.StatusWord = in.text();
    if (in.failed()) {
        if (badInteger)
            *badInteger = in.badInteger();
        return std::nullopt;
    }
    return r;
}

SaveRecord RecordFromGame(const GameState &g) {
    SaveRecord r;
    r.PlayerName = g.PlayerName;
    r.Money = g.Money;
    r.Mood = g.Mood;
    r.JobId = g.JobId;
    r.StatusId = g.StatusId;
    r.Rating = g.Rating;
    r.ItemLevel = g.ItemLevel;
    r.Salary = g.Salary;
    r.ShipType = g.ShipType;
    r.Sails = g.Sails;
    r.Hull = g.Hull;
    r.Crew = g.Crew;
    r.CargoReward = g.CargoReward;
    r.CargoIslandIndex = g.CargoIslandIndex;
    r.CargoIsland = g.CargoIsland;
    r.CargoTaken = g.CargoTaken;
    r.Debt = g.Debt;
    r.Deposit = g.Deposit;
    r.GangSize = g.GangSize;
    r.ColdWeaponId = g.ColdWeaponId;
    r.FirearmId = g.FirearmId;
    r.GangName = g.GangName;
    r.ColdWeaponName = g.ColdWeaponName;
    r.FirearmName = g.FirearmName;
    r.MarketVisits = g.MarketVisits;
    r.GangExists = g.GangExists;
    r.Day = g.Day;
    r.Month = g.Month;
    r.Year = g.Year;
    return r;
}

void PutRecordIntoGame(const SaveRecord &r, GameState &g) {
    g.PlayerName = r.PlayerName;
    g.Money = r.Money;
    g.Mood = r.Mood;
    g.JobId = r.JobId;
    g.StatusId = r.StatusId;
    g.Rating = r.Rating;
    g.ItemLevel = r.ItemLevel;
    g.Salary = r.Salary;
    g.ShipType = r.ShipType;
    g.Sails = r.Sails;
    g.Hull = r.Hull;
    g.Crew = r.Crew;
    g.CargoReward = r.CargoReward;
    g.CargoIslandIndex = r.CargoIslandIndex;
    g.CargoIsland = r.CargoIsland;
    if (r.CargoTaken)
        g.CargoTaken = *r.CargoTaken;
    g.Debt = r.Debt;
    g.Deposit = r.Deposit;
    g.GangSize = r.GangSize;
    g.ColdWeaponId = r.ColdWeaponId;
    g.FirearmId = r.FirearmId;
    g.GangName = r.GangName;
    g.ColdWeaponName = r.ColdWeaponName;
    g.FirearmName = r.FirearmName;
    g.MarketVisits = r.MarketVisits;
    if (r.GangExists)
        g.GangExists = *r.GangExists;
    g.Day = r.Day;
    g.Month = r.Month;
    g.Year = r.Year;
}

QString WithSaveExtension(const QString &path) {
    const QString extension = QStringLiteral(".tri");
    // Case matters: GAME.TRI still gets its ".tri".
    if (QFileInfo(path).fileName().contains(extension))
        return path;
    return path + extension;
}
