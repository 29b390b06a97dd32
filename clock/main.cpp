#include <QApplication>

#include "clock/form1.h"
#include "platform/fonts.h"
#include "platform/platformstyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horvelt"));
    installPlatformStyle();
    installFontSubstitutes();
    DefaultInstance<Form1>::get().showForm();
    return app.exec();
}
