// Test classes register themselves here; each folder's test program runs them all.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

struct RegisteredTest {
    const char *name;
    std::function<QObject *()> make;
};

QList<RegisteredTest> &RegisteredTests();
int RegisterTestClass(const char *name, std::function<QObject *()> make);

#define TRITONIA_TEST(Class)                                                                       \
    static const int registered_##Class = RegisterTestClass(#Class, [] { return new Class; })

// The command line with our own option, `--class Name`, taken out before Qt reads the rest.
class TestArguments {
public:
    TestArguments(int argc, char *argv[]);
    int count() const { return static_cast<int>(kept.size()) - 1; }
    char **arguments() { return kept.data(); }
    QString onlyClass() const { return className; }

private:
    std::vector<char *> kept;
    QString className;
};

// Runs the registered test classes in the order they registered: a class named by --class
// alone (one CTest entry each), and test function names on the command line pick the classes
// that have them. A class or a function that matches nothing fails the run.
int RunRegisteredTests(int count, char **arguments, const QString &onlyClass);
