#include <QApplication>

#include "assets/assets.h"
#include "platform/fonts.h"
#include "platform/platformstyle.h"
#include "table/module1.h"

int main(int argc, char** argv) {
    // The program takes no command line. The toolkit is given the program's name alone, so none
    // of its own options (a style sheet, mirrored windows, another platform) reaches the windows;
    // the display and the platform still come from the environment.
    char* nameOnly[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    int nameCount = argc > 0 ? 1 : 0;
    QApplication app(nameCount, nameOnly);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setWindowIcon(assets::appIcon());
    installPlatformStyle();
    installFontSubstitutes();
    Main();
    return QApplication::exec();
}
