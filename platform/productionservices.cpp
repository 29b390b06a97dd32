#include "platform/productionservices.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/registry.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <string>

#include "platform/win32.h"
#endif

namespace {

// The window manager draws a box's title in its own, usually bold, caption font, beside the box's
// icon and its title-bar buttons; a box narrower than that shows its title cut short or not at
// all. Measured with the desktop's bold system font (not the program's own), with room for the
// icon and three buttons.
int titleBarWidth(const QWidget& box) {
    QFont caption = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    caption.setBold(true);
    const int text = QFontMetrics(caption).horizontalAdvance(box.windowTitle());
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return text * 5 / 4 + 4 * button + 16;
}

// Keeps a box at least as wide as its title needs. The box works out its own size as it is shown,
// so the width goes in as a spacer across the bottom of its layout, which that size respects.
void fitTitle(QDialog& box) {
    auto* spacer = new QSpacerItem(titleBarWidth(box), 0, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else if (auto* column = qobject_cast<QBoxLayout*>(box.layout()))
        column->addItem(spacer);
    else
        delete spacer;
}

// Puts a message box's text where the old boxes had it: with no icon, no empty icon column before
// it, only the box's margin. The box lays itself out anew when its icon changes, so this follows
// setIcon: the indent that stands for the icon goes, and the text spans the box's width.
void noIconColumn(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QLabel* text = nullptr;
    for (int i = grid->count() - 1; i >= 0; --i) {
        QLayoutItem* item = grid->itemAt(i);
        if (auto* label = qobject_cast<QLabel*>(item->widget()); label && !text)
            text = label;
        else if (!item->spacerItem())
            continue;
        delete grid->takeAt(i);
    }
    if (text) grid->addWidget(text, 0, 0, 1, grid->columnCount());
}

// A question with no way out but its buttons: Escape does nothing, the title bar offers no close
// box, and a close asked of the window system is refused.
class QuestionBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

ProductionServices::ProductionServices() : registry_(makeSystemRegistry()) { randomize(); }

ProductionServices::~ProductionServices() = default;

MsgAnswer ProductionServices::msgBox(const QString& text, MsgButtons buttons,
                                     const QString& title) {
    // A Yes/No box is a question to be answered: it has no way out but its two buttons. A box with
    // OK alone takes Escape and its close box as OK.
    const bool question = buttons == MsgButtons::YesNo;
    std::unique_ptr<QMessageBox> box =
        question ? std::make_unique<QuestionBox>(QApplication::activeWindow())
                 : std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(title.isEmpty() ? productName() : title);
    if (question) box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Texts are shown exactly as given: a name that looks like markup stays plain text.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(QMessageBox::NoIcon);
    noIconColumn(*box);
    fitTitle(*box);
    if (question) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        return box->exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box->setStandardButtons(QMessageBox::Ok);
    box->exec();
    return MsgAnswer::Ok;
}

QString ProductionServices::inputBox(const QString& prompt, const QString& title) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title.isEmpty() ? productName() : title);
    dialog.setLabelText(prompt);
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    // A fixed size, as the message boxes have, that holds the whole prompt and the whole title:
    // the window manager then offers no way to resize the box.
    (void)dialog.sizeHint();  // the box lays itself out when first measured
    fitTitle(dialog);
    if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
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
