// Runs the test classes of this folder's test program, in the order they registered:
// `--class Name` runs that class alone (one CTest entry each); test function names on the
// command line pick the classes that have them.
#include "core/language.h"
#include "core/platform.h"
#include "tests/support/registry.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
bool hasFunction(const QObject *object, const QString &name) {
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (QString::fromLatin1(meta->method(i).name()) == name)
            return true;
    return false;
}
} // namespace

int main(int argc, char *argv[]) {
    // The language the game would choose from this process's locale variables, for the tests
    // of the language choice.
    if (argc == 2 && QByteArray(argv[1]) == "--desktop-language") {
        std::printf("%s\n", qPrintable(ChooseLanguage(QString())));
        return 0;
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    // Our own option is taken out before Qt Test reads the rest.
    QString onlyClass;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--class" && i + 1 < argc) {
            onlyClass = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    char **arguments = args.data();

    QApplication app(count, arguments);
    InstallFontSubstitutions();
    KeepStandardIcons();
    // The game's own language, Qt's words too, as the game starts; a test may change it.
    SetGameLanguage(QStringLiteral("ru"));

    // Qt Test's own options that take a value: that value names no function.
    const QStringList valued{QStringLiteral("-o"), QStringLiteral("-maxwarnings"),
                             QStringLiteral("-eventdelay"), QStringLiteral("-keydelay"),
                             QStringLiteral("-mousedelay"), QStringLiteral("-iterations"),
                             QStringLiteral("-median"), QStringLiteral("-minimumvalue"),
                             QStringLiteral("-minimumtotal"), QStringLiteral("-perfcounter")};
    QStringList functions;
    for (int i = 1; i < count; ++i) {
        const QString arg = QString::fromLocal8Bit(arguments[i]);
        if (!arg.startsWith(QLatin1Char('-')) &&
            (i == 1 || !valued.contains(QString::fromLocal8Bit(arguments[i - 1]))))
            functions << arg.section(QLatin1Char(':'), 0, 0);
    }
    QStringList unmatched = functions;

    int failures = 0;
    bool classFound = false;
    for (const RegisteredTest &test : RegisteredTests()) {
        if (!onlyClass.isEmpty() && onlyClass != QLatin1String(test.name))
            continue;
        classFound = true;
        std::unique_ptr<QObject> object(test.make());
        unmatched.removeIf([&](const QString &f) { return hasFunction(object.get(), f); });
        if (!functions.isEmpty() &&
            std::none_of(functions.begin(), functions.end(),
                         [&](const QString &f) { return hasFunction(object.get(), f); }))
            continue;
        failures += QTest::qExec(object.get(), count, arguments);
    }
    if (!onlyClass.isEmpty() && !classFound) {
        std::fprintf(stderr, "No test class %s in this program\n", qPrintable(onlyClass));
        return 1;
    }
    // A name that no class here has would otherwise run nothing and pass.
    if (!unmatched.isEmpty()) {
        std::fprintf(stderr, "No test function %s in %s\n", qPrintable(unmatched.join(", ")),
                     onlyClass.isEmpty() ? "this program" : qPrintable(onlyClass));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
