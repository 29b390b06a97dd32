/*
 * Builds the controls the windows are made of: factories name each control and place it from a
 * rectangle in twips, and helpers set colours, alignment, stacking and moves in twips. A picture
 * box holds either a ready picture or a name with its lookup, which runs once, on the first paint
 * or call to picture(). Colours are set through the palette roles the widgets paint with.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QPainter>

#include "platform/platformstyle.h"
#include "platform/twips.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

// Replaces any pending name: clearing the lookup makes picture() return this picture rather than
// look up the old name.
void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    pictureName_.clear();
    lookup_ = nullptr;
    update();
}

// The earlier picture is dropped here, not at lookup, and update() schedules the paint that will
// look up the new name.
void PictureBox::setPicture(const QString& name, PictureLookup lookup) {
    picture_ = QPixmap();
    pictureName_ = name;
    lookup_ = lookup;
    update();
}

// A const method that still fills its cache, since the members are mutable. The lookup is cleared
// whatever it returns, so an empty result is never looked up again; the name stays for
// pictureName().
const QPixmap& PictureBox::picture() const {
    if (lookup_) {
        picture_ = lookup_(pictureName_);
        lookup_ = nullptr;
    }
    return picture_;
}

void PictureBox::setBackColor(const QColor& color) { ::setBackColor(this, color); }

void PictureBox::setPictureOffset(const QPoint& offset) {
    offset_ = offset;
    update();
}

// picture() is called first so a pending name is resolved; picture_ is then read directly. The
// focus mark is inset 3 pixels on each side: a 40 x 30 box gets it in a 34 x 24 rectangle at (3,
// 3).
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture().isNull()) painter.drawPixmap(offset_, picture_);
    paintOverPicture(painter);
    if (hasFocus()) drawFocusMark(painter, this, rect().adjusted(3, 3, -3, -3));
}

namespace {
// Names the widget and turns the twip rectangle into pixels with twRect.
template <class W>
W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twRect(left, top, width, height));
    return widget;
}
}  // namespace

QLabel* initLabel(QLabel* label, const char* name, int left, int top, int width, int height) {
    place(label, name, left, top, width, height);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    label->setForegroundRole(QPalette::ButtonText);
    setLabelAlignment(label, Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* newLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                 const QString& text) {
    return initLabel(new QLabel(text, parent), name, left, top, width, height);
}

QPushButton* newButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QString& caption) {
    auto* button = place(new QPushButton(caption, parent), name, left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* newTextBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                      const QString& text) {
    auto* box = place(new QLineEdit(text, parent), name, left, top, width, height);
    // Text stays at the box's left edge whatever its script: the toolkit would otherwise move
    // right-to-left text (Arabic, Hebrew) to the right edge.
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute);
    return box;
}

PictureBox* newPicture(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QPixmap& picture) {
    auto* box = place(new PictureBox(parent), name, left, top, width, height);
    box->setPicture(picture);
    return box;
}

PictureBox* newPicture(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QString& picture, PictureLookup lookup) {
    auto* box = place(new PictureBox(parent), name, left, top, width, height);
    box->setPicture(picture, lookup);
    return box;
}

void setLabelAlignment(QLabel* label, Qt::Alignment alignment) {
    label->setAlignment(alignment | Qt::AlignAbsolute);
}

// All three text roles are set, so the colour holds whether the widget paints its text as a label,
// a button or a text field.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// The colour goes to the widget's own background role (Button for the labels and picture boxes
// made here), and auto-fill has it painted.
void setBackColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void stackTopFirst(const std::vector<QWidget*>& topFirst) {
    // raise() puts a control above its siblings, so raising from the bottom up leaves the first on
    // top.
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) (*it)->raise();
}

void stackTopFirst(std::initializer_list<QWidget*> topFirst) {
    stackTopFirst(std::vector<QWidget*>(topFirst));
}

QColor systemColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }

// tw and twPoint turn twips into pixels; each of these keeps the size and any coordinate it is not
// given.
void moveTwips(QWidget* widget, int left, int top) { widget->move(twPoint(left, top)); }
void setTopTwips(QWidget* widget, int top) { widget->move(widget->x(), tw(top)); }
void setLeftTwips(QWidget* widget, int left) { widget->move(tw(left), widget->y()); }
