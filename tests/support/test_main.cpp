// Runs every test class of this folder's test program, in the order they registered.
// Test function names on the command line pick the classes that have them.
#include "core/platform.h"
#include "tests/support/registry.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>
#include <memory>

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
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    InstallFontSubstitutions();

    QStringList functions;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!arg.startsWith(QLatin1Char('-')) && (i == 1 || QString::fromLocal8Bit(argv[i - 1]) != QStringLiteral("-o")))
            functions << arg.section(QLatin1Char(':'), 0, 0);
    }

    int failures = 0;
    for (const RegisteredTest &test : RegisteredTests()) {
        std::unique_ptr<QObject> object(test.make());
        if (!functions.isEmpty() &&
            std::none_of(functions.begin(), functions.end(),
                         [&](const QString &f) { return hasFunction(object.get(), f); }))
            continue;
        failures += QTest::qExec(object.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
