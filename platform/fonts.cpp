#include "platform/fonts.h"

#include <QApplication>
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
    // Whatever names no font of its own, message and input boxes above all, shows the windows'
    // system font, as the old platform's boxes did.
    QApplication::setFont(systemFont());
    QApplication::setFont(menuFont(), "QMenu");
}

QFont namedFont(const QString& family, double points, bool bold, bool underline) {
    const StandInScale scale = standInScale(family);
    QFont font(family);
    font.setPointSizeF(points * scale.sizeFactor);
    if (scale.stretch != 100) font.setStretch(scale.stretch);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont systemFont() { return namedFont(QStringLiteral("MS Sans Serif"), 8); }

QFont menuFont() { return systemFont(); }

StandInScale standInScale(const QString& family) {
    // The stand-in for the narrow system face runs a little wider; condensed, it keeps the widths
    // the layouts were measured with.
    if (family == QLatin1String("MS Sans Serif")) return {1.0, 92};
    // The script face's line is 1.22 times its size high, where the face the splash was laid out
    // with fitted a 20.25 pt line into 25 pixels: at seven ninths of the size it fits again.
    if (family == QLatin1String(scriptFontFamily())) return {7.0 / 9.0, 100};
    return {};
}
