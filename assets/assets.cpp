#include "assets/assets.h"

#include <QCoreApplication>
#include <QHash>

#include "assets/pictures.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initAssetResources() { Q_INIT_RESOURCE(quorvane_assets); }

namespace assets {

namespace {

void ensureResources() {
    static const bool done = [] {
        initAssetResources();
        return true;
    }();
    (void)done;
}

bool known(const QString& name) {
    for (const PictureSpec& p : kPictures) {
        if (name == QLatin1String(p.name)) return true;
    }
    return false;
}

QImage decode(const QString& name) {
    ensureResources();
    QImage img(QStringLiteral(":/assets/%1.png").arg(name));
    if (!img.isNull() && img.format() != QImage::Format_Indexed8) {
        img = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    }
    return img;
}

// Each picture decoded once, as an image and as a pixmap, shared by every window that shows
// it. The pictures live as long as the application object: they are dropped at the start of
// its destruction, while the toolkit that made the pixmaps is still there. Used from the GUI
// thread only.
struct Decoded {
    QHash<QString, QImage> images;
    QHash<QString, QPixmap> pixmaps;
};

Decoded* decoded = nullptr;

void dropDecoded() {
    delete decoded;
    decoded = nullptr;
}

// The store of decoded pictures, or null while there is no application object.
Decoded* store() {
    if (!decoded && QCoreApplication::instance()) {
        decoded = new Decoded;
        qAddPostRoutine(dropDecoded);
    }
    return decoded;
}

}  // namespace

QImage image(const QString& name) {
    if (!known(name)) return QImage();
    Decoded* d = store();
    if (!d) return decode(name);
    const auto found = d->images.constFind(name);
    if (found != d->images.constEnd()) return *found;
    const QImage img = decode(name);
    d->images.insert(name, img);
    return img;
}

QPixmap pixmap(const QString& name) {
    if (!known(name)) return QPixmap();
    Decoded* d = store();
    if (!d) return QPixmap();
    const auto found = d->pixmaps.constFind(name);
    if (found != d->pixmaps.constEnd()) return *found;
    const QPixmap pm = QPixmap::fromImage(image(name));
    d->pixmaps.insert(name, pm);
    return pm;
}

QStringList names() {
    QStringList list;
    for (const PictureSpec& p : kPictures) list << QLatin1String(p.name);
    return list;
}

QIcon appIcon() {
    QIcon icon;
    icon.addPixmap(pixmap(QStringLiteral("icon32")));
    icon.addPixmap(pixmap(QStringLiteral("icon16")));
    return icon;
}

}  // namespace assets
