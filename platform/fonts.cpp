#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void installFontSubstitutes() {
    const auto substitute = [](const QString& name, const QStringList& standIns) {
        if (!QFontDatabase::hasFamily(name)) QFont::insertSubstitutions(name, standIns);
    };
    substitute(QStringLiteral("MS Sans Serif"),
               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    substitute(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue")});
    substitute(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}
