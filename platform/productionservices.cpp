#include "platform/productionservices.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/registry.h"

ProductionServices::ProductionServices() : registry_(makeSystemRegistry()) { randomize(); }

ProductionServices::~ProductionServices() = default;

MsgAnswer ProductionServices::msgBox(const QString& text, MsgButtons buttons,
                                     const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? productName() : title);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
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
    dialog.setInputMode(QInputDialog::TextInput);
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

#ifdef Q_OS_WIN
#include <QDir>
#include <string>

#include "platform/win32.h"
#endif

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
