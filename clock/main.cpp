#include <QApplication>

#include "clock/form1.h"
#include "platform/fonts.h"
#include "platform/platformstyle.h"

int main(int argc, char** argv) {
    // The program takes no command line. The toolkit is given the program's name alone, so none
    // of its own options (a style sheet, mirrored windows, another platform) reaches the windows;
    // the display and the platform still come from the environment.
    char* nameOnly[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    int nameCount = argc > 0 ? 1 : 0;
    QApplication app(nameCount, nameOnly);
    QApplication::setApplicationName(QStringLiteral("Horvelt"));
    installPlatformStyle();
    installFontSubstitutes();
    DefaultInstance<Form1>::get().showForm();
    return app.exec();
}
