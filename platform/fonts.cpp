#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void installFontSubstitutes() {
    const auto substitute = [](const QString& name, const QStringList& standIns) {
        if (!QFontDatabase::hasFamily(name)) QFont::insertSubstitutions(name, standIns);
    };
    // Liberation Sans keeps the narrow widths the layouts were measured with; DejaVu Sans runs
    // wider and would clip label texts.
    substitute(QStringLiteral("MS Sans Serif"),
               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    substitute(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue")});
    substitute(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}
