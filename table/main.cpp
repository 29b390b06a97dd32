/*
 * Starts Qt with name-only arguments and installs the style, font substitutes and text-box keys
 * before any window exists. It then runs Main and the event loop.
 */
#include <QApplication>

#include "assets/assets.h"
#include "platform/commandline.h"
#include "platform/fonts.h"
#include "platform/platformstyle.h"
#include "platform/textboxkeys.h"
#include "table/module1.h"

int main(int argc, char** argv) {
    NameOnlyArguments arguments(argc, argv);
    QApplication app(arguments.count, arguments.values);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setWindowIcon(assets::appIcon());
    installPlatformStyle();
    installFontSubstitutes();
    installTextBoxKeys();
    Main();
    return QApplication::exec();
}
