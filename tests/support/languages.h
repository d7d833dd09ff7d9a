// The tests' languages: a stand-in translation that knows a few texts, and what tells Russian
// letters in a text that should be English.
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <utility>

// A language that knows a few texts ("context|source" → translation), spoken while it lives;
// every other text stays as it is.
class FewWords : public QTranslator {
public:
    explicit FewWords(QHash<QString, QString> words) : words_(std::move(words)) {
        QCoreApplication::installTranslator(this);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        return words_.value(QString::fromUtf8(context) + QLatin1Char('|') +
                            QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> words_;
};

inline bool HasCyrillic(const QString &text) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}
