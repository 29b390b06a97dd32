// The pictures of each subject: for every name in the list of pictures, how to draw it at its
// size. The generator looks each picture up here by name.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace assetgen {

struct Drawer {
    QString name;
    std::function<QImage(int width, int height)> draw;
};

// The 52 card faces.
QList<Drawer> cardFaces();
// The five card-back designs.
QList<Drawer> cardBacks();
// The About dialog's ace and note page, the program icons, the dice and the colour bars.
QList<Drawer> smallPictures();
// The board of the board-game demo.
QList<Drawer> boardPictures();

}  // namespace assetgen
