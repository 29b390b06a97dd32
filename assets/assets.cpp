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

// The picture as stored, an 8-bit indexed PNG.
QImage read(const QString& name) {
    ensureResources();
    return QImage(QStringLiteral(":/assets/%1.png").arg(name));
}

// Each picture's pixmap, made once and shared by every window that shows it. The pixmaps live as
// long as the application object: they are dropped at the start of its destruction, while the
// toolkit that made them is still there. Used from the GUI thread only.
QHash<QString, QPixmap>* pixmaps = nullptr;

void dropPixmaps() {
    delete pixmaps;
    pixmaps = nullptr;
}

// The shared pixmaps, or null while there is no application object.
QHash<QString, QPixmap>* store() {
    if (!pixmaps && QCoreApplication::instance()) {
        pixmaps = new QHash<QString, QPixmap>;
        qAddPostRoutine(dropPixmaps);
    }
    return pixmaps;
}

}  // namespace

QImage image(const QString& name) {
    if (!known(name)) return QImage();
    QImage img = read(name);
    if (!img.isNull() && img.format() != QImage::Format_Indexed8) {
        img = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    }
    return img;
}

QPixmap pixmap(const QString& name) {
    if (!known(name)) return QPixmap();
    QHash<QString, QPixmap>* shared = store();
    if (!shared) return QPixmap();
    const auto found = shared->constFind(name);
    if (found != shared->constEnd()) return *found;
    // The picture as read goes straight into the pixmap and is freed with it made.
    const QPixmap pm = QPixmap::fromImage(read(name));
    shared->insert(name, pm);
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
