// The main of the engine's test program: no screen and no windows, only Qt Core, as the engine
// itself; then the registered test classes (registry.h).
#include "tests/support/registry.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    TestArguments args(argc, argv);
    int count = args.count();
    char **arguments = args.arguments();
    QCoreApplication app(count, arguments);
    return RunRegisteredTests(count, arguments, args.onlyClass());
}
