// Every picture of the system, drawn at build time by assetgen and embedded as resources.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace assets {

// The embedded 8-bit indexed picture, decoded afresh on each call and kept nowhere; a null QImage
// for an unknown name. For reading a picture's own pixels and colours: the windows show pixmaps.
QImage image(const QString& name);
// The same picture as a pixmap, made on the first call for its name and shared by every later
// use; a null pixmap for an unknown name or without a QGuiApplication. Only the pixmap is kept,
// not the 8-bit picture it was made from. The shared pixmaps are dropped as the application
// object is destroyed.
QPixmap pixmap(const QString& name);
// Every picture's name.
QStringList names();
// The program icon: "icon32" and "icon16" together.
QIcon appIcon();

}  // namespace assets
