#include <QApplication>

#include "clock/form1.h"
#include "platform/commandline.h"
#include "platform/fonts.h"
#include "platform/platformstyle.h"
#include "platform/textboxkeys.h"

int main(int argc, char** argv) {
    NameOnlyArguments arguments(argc, argv);
    QApplication app(arguments.count, arguments.values);
    QApplication::setApplicationName(QStringLiteral("Horvelt"));
    installPlatformStyle();
    installFontSubstitutes();
    installTextBoxKeys();
    DefaultInstance<Form1>::get().showForm();
    return app.exec();
}
