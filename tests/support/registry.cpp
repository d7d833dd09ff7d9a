#include "tests/support/registry.h"

#include <utility>

QList<RegisteredTest> &RegisteredTests() {
    static QList<RegisteredTest> tests;
    return tests;
}

int RegisterTestClass(const char *name, std::function<QObject *()> make) {
    RegisteredTests().append({name, std::move(make)});
    return RegisteredTests().size();
}
