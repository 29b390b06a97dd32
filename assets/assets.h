// Every picture of the system, drawn at build time by assetgen and embedded as resources.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace assets {

// The embedded 8-bit indexed picture; a null QImage for an unknown name. Each picture is
// decoded once and shared (a copy that is changed parts from it).
QImage image(const QString& name);
// The same picture as a pixmap, made once and shared by every use; a null pixmap for an
// unknown name or without a QGuiApplication. The shared pixmaps are dropped as the application
// object is destroyed.
QPixmap pixmap(const QString& name);
// Every picture's name.
QStringList names();
// The program icon: "icon32" and "icon16" together.
QIcon appIcon();

}  // namespace assets
