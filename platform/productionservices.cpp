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

bool ProductionServices::fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

Registry& ProductionServices::registry() { return *registry_; }
