#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"
#include "platform/platformstyle.h"
#include "platform/textboxkeys.h"
#include "support/scriptedservices.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    installPlatformStyle();
    installFontSubstitutes();
    installTextBoxKeys();
    // A test that forgets its own services must not reach the real boxes and wait there.
    setServices(std::make_unique<UnscopedServices>());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
