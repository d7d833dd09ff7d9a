/*
 * Registers a family's fonts from the program's resources, once per name.
 */
#include "desktop/os/carried_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

QString CarriedFamily(const QString &name) {
    static QHash<QString, QString> registered;
    if (auto found = registered.constFind(name); found != registered.cend())
        return *found;
    QString family;
    const QDir folder(QStringLiteral(":/fonts/") + name);
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // A file that fails to load gives no families, so a later one may still supply the name.
        if (family.isEmpty() && !families.isEmpty())
            family = families.first();
    }
    // An empty answer is kept too, and not tried again.
    registered.insert(name, family);
    return family;
}
