// assetgen: draws every picture of the system at its exact pixel size, converts each to an
// 8-bit indexed image and writes <name>.png plus quorvane_assets.qrc into the folder given as
// the only argument. Runs at build time.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "assets/generator/drawers.h"
#include "assets/pictures.h"

namespace {

// Every picture's drawer, by name, from each subject in turn.
QHash<QString, assetgen::Drawer> drawersByName() {
    using Subject = QList<assetgen::Drawer> (*)();
    // The subjects are called in this order. A name met a second time stops the build at once
    // instead of letting the later drawer replace the earlier one.
    const Subject subjects[] = {assetgen::cardFaces, assetgen::cardBacks, assetgen::smallPictures,
                                assetgen::boardPictures};
    QHash<QString, assetgen::Drawer> byName;
    for (const Subject subject : subjects) {
        for (const assetgen::Drawer& d : subject()) {
            if (byName.contains(d.name)) {
                std::fprintf(stderr, "assetgen: %s is drawn twice\n", qPrintable(d.name));
                std::exit(1);
            }
            byName.insert(d.name, d);
        }
    }
    return byName;
}

}  // namespace

int main(int argc, char** argv) {
    // The application object is made before the argument check because the drawers paint text with
    // QFont, which needs a GUI application.
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage; 1 means any other failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", argv[1]);
        return 1;
    }
    QHash<QString, assetgen::Drawer> drawers = drawersByName();
    QString qrc;
    QTextStream qs(&qrc);
    // With this prefix and the bare file names below, each picture is read back as
    // ":/assets/<name>.png", the path assets.cpp builds.
    qs << "<RCC>\n  <qresource prefix=\"/assets\">\n";
    // Files and resource entries follow the order of kPictures. Each matched drawer is erased, so
    // any drawer left afterwards is one that no spec names.
    for (const assets::PictureSpec& spec : assets::kPictures) {
        const QString name = QLatin1String(spec.name);
        const auto drawer = drawers.constFind(name);
        if (drawer == drawers.constEnd()) {
            std::fprintf(stderr, "assetgen: nothing draws %s\n", spec.name);
            return 1;
        }
        // The drawer gets the spec's exact size and must return an image already reduced to
        // Format_Indexed8, as the check below demands.
        const QImage img = drawer->draw(spec.width, spec.height);
        drawers.erase(drawer);
        if (img.isNull() || img.width() != spec.width || img.height() != spec.height ||
            img.format() != QImage::Format_Indexed8) {
            std::fprintf(stderr, "assetgen: %s was not drawn right\n", spec.name);
            return 1;
        }
        const QString file = name + QStringLiteral(".png");
        if (!img.save(out.filePath(file), "PNG")) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(file));
            return 1;
        }
        qs << "    <file>" << file << "</file>\n";
    }
    // Only the first leftover name, in hash order, is reported.
    if (!drawers.isEmpty()) {
        std::fprintf(stderr, "assetgen: %s is drawn but not in the list of pictures\n",
                     qPrintable(drawers.begin().key()));
        return 1;
    }
    qs << "  </qresource>\n</RCC>\n";
    qs.flush();
    // Truncate discards whatever a previous run left in the resource list.
    QFile f(out.filePath(QStringLiteral("quorvane_assets.qrc")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "assetgen: cannot write the resource list\n");
        return 1;
    }
    return 0;
}
