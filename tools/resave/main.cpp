// resave SAVED OUT: reads a saved game as the game loads it, writes it to OUT as the game saves
// it, and prints what the main window shows of it (name, date, money, wages, ship, the clock) as
// one line of JSON. Ends with 1 when SAVED is not a saved game or cannot be read, 2 on a wrong
// command line.
#include "core/save_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: resave SAVED OUT\n", stderr);
        return 2;
    }
    QFile in(arguments[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "resave: %s cannot be read\n", qPrintable(arguments[1]));
        return 1;
    }
    QString badInteger;
    const std::optional<SaveRecord> record = DecodeSave(in.readAll(), &badInteger);
    if (!record) {
        std::fprintf(stderr, "resave: not a saved game (the line \"%s\")\n",
                     badInteger.toUtf8().constData());
        return 1;
    }
    QFile out(arguments[2]);
    const QByteArray bytes = EncodeSave(*record);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "resave: %s cannot be written\n", qPrintable(arguments[2]));
        return 1;
    }
    const GameState &game = record->Values;
    const QJsonObject shown{{QStringLiteral("name"), game.PlayerName},
                            {QStringLiteral("day"), game.Day},
                            {QStringLiteral("month"), game.Month},
                            {QStringLiteral("year"), game.Year},
                            {QStringLiteral("money"), game.Money},
                            {QStringLiteral("salary"), game.Salary},
                            {QStringLiteral("ship"), game.ShipType},
                            {QStringLiteral("clock"), record->ClockInterval}};
    std::fputs(QJsonDocument(shown).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
