/*
 * Keeps the list of test classes and runs them one after another under a single exit code. Classes
 * are added through RegisterTestClass() before the run; TestArguments takes the class choice out
 * of the command line, and RunRegisteredTests() passes the remaining arguments to Qt Test for each
 * class that fits. A run that would test nothing it was asked for ends in failure.
 */
#include "tests/support/registry.h"

#include <QMetaMethod>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

QList<RegisteredTest> &RegisteredTests() {
    // Built on first use, so a registration made during static initialization finds it ready.
    static QList<RegisteredTest> tests;
    return tests;
}

int RegisterTestClass(const char *name, std::function<QObject *()> make) {
    RegisteredTests().append({name, std::move(make)});
    return RegisteredTests().size();
}

TestArguments::TestArguments(int argc, char *argv[]) {
    for (int i = 0; i < argc; ++i) {
        // From "prog --class A -v2" this keeps "prog -v2". A "--class" with nothing after it stays
        // among the arguments, and of several the last one counts.
        if (QByteArray(argv[i]) == "--class" && i + 1 < argc) {
            className = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
}

namespace {
bool hasFunction(const QObject *object, const QString &name) {
    const QMetaObject *meta = object->metaObject();
    // Starting at the class's own methods leaves out inherited ones, such as the init() of a base
    // class.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (QString::fromLatin1(meta->method(i).name()) == name)
            return true;
    return false;
}
} // namespace

int RunRegisteredTests(int count, char **arguments, const QString &onlyClass) {
    // Qt Test's own options that take a value: that value names no function.
    const QStringList valued{QStringLiteral("-o"),
                             QStringLiteral("-maxwarnings"),
                             QStringLiteral("-eventdelay"),
                             QStringLiteral("-keydelay"),
                             QStringLiteral("-mousedelay"),
                             QStringLiteral("-iterations"),
                             QStringLiteral("-median"),
                             QStringLiteral("-minimumvalue"),
                             QStringLiteral("-minimumtotal"),
                             QStringLiteral("-perfcounter")};
    QStringList functions;
    for (int i = 1; i < count; ++i) {
        const QString arg = QString::fromLocal8Bit(arguments[i]);
        // Cuts off a data tag, so "sail:calm" looks for "sail". In "-o out.txt" the second word is
        // skipped as a value; the first argument has only the program's name before it.
        if (!arg.startsWith(QLatin1Char('-')) &&
            (i == 1 || !valued.contains(QString::fromLocal8Bit(arguments[i - 1]))))
            functions << arg.section(QLatin1Char(':'), 0, 0);
    }
    QStringList unmatched = functions;

    // A program of no class at all would pass while testing nothing.
    if (RegisteredTests().isEmpty()) {
        std::fprintf(stderr, "No test class registered in this program\n");
        return 1;
    }
    int failures = 0;
    bool classFound = false;
    for (const RegisteredTest &test : RegisteredTests()) {
        if (!onlyClass.isEmpty() && onlyClass != QLatin1String(test.name))
            continue;
        classFound = true;
        std::unique_ptr<QObject> object(test.make());
        // Done before the skip below, so a name is struck off by whichever class has it, and what
        // remains at the end belongs to none of those looked at.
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
    // Reduced to 0 or 1, because many systems keep only the low eight bits of an exit code and 256
    // failures would read as 0.
    return failures == 0 ? 0 : 1;
}
