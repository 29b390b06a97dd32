#include "assets/assets.h"

#include <QFile>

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

}  // namespace

QImage image(const QString& name) {
    if (!known(name)) return QImage();
    ensureResources();
    QImage img(QStringLiteral(":/assets/%1.png").arg(name));
    if (!img.isNull() && img.format() != QImage::Format_Indexed8) {
        img = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    }
    return img;
}

QPixmap pixmap(const QString& name) {
    const QImage img = image(name);
    if (img.isNull()) return QPixmap();
    return QPixmap::fromImage(img);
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
