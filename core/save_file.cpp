#include "core/save_file.h"

#include "core/cp1251.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <array>
#include <variant>

namespace {
constexpr int lineCount = 32;

// A flag kept as one of two words.
struct FlagLine {
    bool GameState::*field;
    QByteArray yes;
    QByteArray no;
};

// One line of the file: its kind (text, number or flag word) and where its value lives, in the
// game's values or, for what the main window keeps, in the record.
using SaveLine = std::variant<QString GameState::*, qint32 GameState::*, FlagLine,
                              QString SaveRecord::*, qint32 SaveRecord::*>;

// The lines of a saved game, in their order.
const std::array<SaveLine, lineCount> saveLines = {{
    &GameState::PlayerName,
    &GameState::Money,
    &GameState::Mood,
    &GameState::JobId,
    &GameState::StatusId,
    &GameState::Rating,
    &GameState::ItemLevel,
    &GameState::Salary,
    &GameState::ShipType,
    &GameState::Sails,
    &GameState::Hull,
    &GameState::Crew,
    &GameState::CargoReward,
    &GameState::CargoIslandIndex,
    &GameState::CargoIsland,
    FlagLine{&GameState::CargoTaken, "abc", "123"},
    &GameState::Debt,
    &GameState::Deposit,
    &GameState::GangSize,
    &GameState::ColdWeaponId,
    &GameState::FirearmId,
    &GameState::GangName,
    &GameState::ColdWeaponName,
    &GameState::FirearmName,
    &GameState::MarketVisits,
    FlagLine{&GameState::GangExists, "var", "begin"},
    &GameState::Day,
    &GameState::Month,
    &GameState::Year,
    &SaveRecord::ClockInterval,
    &SaveRecord::JobWord,
    &SaveRecord::StatusWord,
}};

template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// A text line keeps its bytes; a line break inside would split the file, so it becomes a blank.
QByteArray TextLine(const QString &text) {
    QByteArray bytes = ToCp1251(text);
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

QByteArray NumberLine(qint32 value) {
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

    QString Text() { return FromCp1251(Next()); }

    QByteArray Word() { return Next(); }

    qint32 Integer() {
        const QString line = Text();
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

    bool Failed() const { return failed_; }
    const QString &BadInteger() const { return badInteger_; }

private:
    // A missing line reads as empty, as a short file does.
    QByteArray Next() { return index_ < lines_.size() ? lines_[index_++] : QByteArray(); }

    QByteArrayList lines_;
    qsizetype index_ = 0;
    bool failed_ = false;
    QString badInteger_;
};
} // namespace

QByteArray EncodeSave(const SaveRecord &record) {
    QByteArray bytes;
    for (const SaveLine &line : saveLines) {
        bytes += std::visit(
            Overloaded{
                [&](QString GameState::*field) { return TextLine(record.Values.*field); },
                [&](qint32 GameState::*field) { return NumberLine(record.Values.*field); },
                [&](const FlagLine &flag) {
                    return record.Values.*flag.field ? flag.yes : flag.no;
                },
                [&](QString SaveRecord::*field) { return TextLine(record.*field); },
                [&](qint32 SaveRecord::*field) { return NumberLine(record.*field); },
            },
            line);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<SaveRecord> DecodeSave(const QByteArray &bytes, QString *badInteger) {
    LineReader in(bytes);
    SaveRecord record;
    for (std::size_t index = 0; index < saveLines.size(); ++index) {
        std::visit(Overloaded{
                       [&](QString GameState::*field) { record.Values.*field = in.Text(); },
                       [&](qint32 GameState::*field) { record.Values.*field = in.Integer(); },
                       [&](const FlagLine &flag) {
                           const QByteArray word = in.Word();
                           if (word == flag.yes || word == flag.no)
                               record.Values.*flag.field = word == flag.yes;
                           else
                               record.UnknownFlagWords.set(index);
                       },
                       [&](QString SaveRecord::*field) { record.*field = in.Text(); },
                       [&](qint32 SaveRecord::*field) { record.*field = in.Integer(); },
                   },
                   saveLines[index]);
    }
    if (in.Failed()) {
        if (badInteger)
            *badInteger = in.BadInteger();
        return std::nullopt;
    }
    return record;
}

namespace {
// Copies the values the file keeps from one game to another; a flag whose word the file did not
// know is skipped.
void CopyKeptValues(const GameState &from, GameState &to, const std::bitset<32> &skipped) {
    for (std::size_t index = 0; index < saveLines.size(); ++index) {
        std::visit(Overloaded{
                       [&](QString GameState::*field) { to.*field = from.*field; },
                       [&](qint32 GameState::*field) { to.*field = from.*field; },
                       [&](const FlagLine &flag) {
                           if (!skipped.test(index))
                               to.*flag.field = from.*flag.field;
                       },
                       [](QString SaveRecord::*) {},
                       [](qint32 SaveRecord::*) {},
                   },
                   saveLines[index]);
    }
}
} // namespace

SaveRecord RecordFromGame(const GameState &game) {
    SaveRecord record;
    CopyKeptValues(game, record.Values, {});
    return record;
}

void PutRecordIntoGame(const SaveRecord &record, GameState &game) {
    CopyKeptValues(record.Values, game, record.UnknownFlagWords);
}

QString WithSaveExtension(const QString &path) {
    const QString extension = QStringLiteral(".tri");
    // Case matters: GAME.TRI still gets its ".tri".
    if (QFileInfo(path).fileName().contains(extension))
        return path;
    return path + extension;
}
