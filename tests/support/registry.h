// Test classes register themselves here; each folder's test program runs them all.
#pragma once

#include <QList>
#include <QObject>
#include <functional>

struct RegisteredTest {
    const char *name;
    std::function<QObject *()> make;
};

QList<RegisteredTest> &RegisteredTests();
int RegisterTestClass(const char *name, std::function<QObject *()> make);

#define TRITONIA_TEST(Class)                                                                       \
    static const int registered_##Class = RegisterTestClass(#Class, [] { return new Class; })
