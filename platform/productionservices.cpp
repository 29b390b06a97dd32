#include "platform/productionservices.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/registry.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <string>

#include "platform/win32.h"
#endif

namespace {

// The window manager draws a box's title in its own, usually bold, caption font, beside the box's
// icon and its title-bar buttons; a box narrower than that shows its title cut short or not at
// all. Measured with the bold system font, with room for the icon and three buttons.
int titleBarWidth(const QWidget& box) {
    QFont caption = QApplication::font();
    caption.setBold(true);
    const int text = QFontMetrics(caption).horizontalAdvance(box.windowTitle());
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return text * 5 / 4 + 4 * button + 16;
}

// Keeps a box at least as wide as its title needs. The box works out its own size as it is shown,
// so the width goes in as a spacer across the bottom of its layout, which that size respects.
void fitTitle(QDialog& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(titleBarWidth(box), 0, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

}  // namespace

ProductionServices::ProductionServices() : registry_(makeSystemRegistry()) { randomize(); }

ProductionServices::~ProductionServices() = default;

MsgAnswer ProductionServices::msgBox(const QString& text, MsgButtons buttons,
                                     const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? productName() : title);
    // Texts are shown exactly as given: a name that looks like markup stays plain text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    fitTitle(box);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

QString ProductionServices::inputBox(const QString& prompt, const QString& title) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title.isEmpty() ? productName() : title);
    dialog.setLabelText(prompt);
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setMinimumWidth(titleBarWidth(dialog));
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

void ProductionServices::randomize() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float ProductionServices::rnd() {
    // 24 random bits make every float in [0, 1) with that spacing equally likely; 1 is never
    // reached.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

QDateTime ProductionServices::now() { return QDateTime::currentDateTime(); }

void ProductionServices::endProgram() {
    std::fflush(nullptr);
    std::_Exit(0);
}

bool ProductionServices::startProcess(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

// Ordinary files only, as a directory listing that asks for no attributes yields them: hidden
// files, system files and folders do not count. Where files carry no such attributes, a name
// that starts with a dot is the hidden one.
bool ProductionServices::fileExists(const QString& path) {
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
#else
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
#endif
}

Registry& ProductionServices::registry() { return *registry_; }
