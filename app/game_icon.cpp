/*
 * Supplies the window icon through an engine that puts off decoding the embedded PNG until pixels
 * are asked for. Painting and both pixmap calls end in scaledPixmap, which fills one cached
 * picture; questions about size are answered from a constant and leave the file unread.
 */
#include "app/game_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {
const char *const iconPath = ":/assets/tritonia.png";
constexpr int iconSize = 256;

// Reads the picture the first time a size of it is wanted; a QIcon made from the file name
// would decode all of it at once.
class LazyIconEngine : public QIconEngine {
public:
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override {
        if (picture_.isNull())
            picture_ = QPixmap(QString::fromLatin1(iconPath), "PNG");
        const QSize wanted = size * scale;
        // A picture that could not be read stays null and is returned so. Otherwise 64 by 64 at
        // scale 2 wants 128 by 128.
        if (picture_.isNull() || wanted == picture_.size())
            return picture_;
        return picture_.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        // Asked for 48 by 32, this gives 32 by 32.
        return QSize(iconSize, iconSize).scaled(size, Qt::KeepAspectRatio).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(iconSize, iconSize)};
    }

    QString key() const override { return QStringLiteral("tritonia-lazy"); }

private:
    QPixmap picture_;
};
} // namespace

QIcon GameIcon() {
    // QIcon takes ownership of the engine.
    return QIcon(new LazyIconEngine);
}
