#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

class QPainter;
#include <initializer_list>
#include <vector>

#include "platform/fonts.h"

// Where a picture box finds a picture it is given by name (the card game passes its embedded
// pictures; the controls themselves link none, so the clock carries no pictures).
using PictureLookup = QPixmap (*)(const QString& name);

// A picture box: its picture drawn unscaled from the top-left corner, clipped to the box, with the
// box's back colour showing where the picture is smaller. No frame line.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    // Gives the box the picture of that name, looked up when the box is first painted or asked for
    // its picture: a box that is never shown never has its picture made.
    void setPicture(const QString& name, PictureLookup lookup);
    const QString& pictureName() const { return pictureName_; }
    // The picture, looked up now if the box was given it by name and has not had it yet.
    const QPixmap& picture() const;
    // False while a picture given by name waits to be looked up.
    bool pictureLoaded() const { return !lookup_; }
    void setBackColor(const QColor& color);
    // Where the picture is drawn inside the box (an offset crops it on the left and top).
    void setPictureOffset(const QPoint& offset);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws over the picture whatever a kind of picture box adds to it (a frame, say), before the
    // focus mark of a box that has the focus.
    virtual void paintOverPicture(QPainter&) {}

  private:
    mutable QPixmap picture_;
    // The name of a picture given by name; its lookup until the box has made it.
    QString pictureName_;
    mutable PictureLookup lookup_ = nullptr;
    QPoint offset_;
};

// Factories for the controls of a window, placed in twips. Each control is named, so handlers and
// tests find it by the name the window gives it.
// Gives a label of any kind the look of the windows' labels (opaque, left and top aligned, plain
// text that wraps) and places it.
QLabel* initLabel(QLabel* label, const char* name, int left, int top, int width, int height);
QLabel* newLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                 const QString& text = QString());
QPushButton* newButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QString& caption);
// A one-line text box whose text stands at its left edge, whatever the script of the text.
QLineEdit* newTextBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                      const QString& text = QString());
PictureBox* newPicture(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QPixmap& picture = QPixmap());
// A picture box given its picture by name (see PictureBox::setPicture).
PictureBox* newPicture(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QString& picture, PictureLookup lookup);

// Aligns a label's text. Left means the left edge and right the right edge whatever the script of
// the text: the toolkit would otherwise swap them for right-to-left text (Arabic, Hebrew).
void setLabelAlignment(QLabel* label, Qt::Alignment alignment);

// Sets a label's text colour and keeps it opaque on its background.
void setTextColor(QWidget* widget, const QColor& color);
void setBackColor(QWidget* widget, const QColor& color);

// Stacks overlapping controls: the first one lies on top of all later ones.
void stackTopFirst(std::initializer_list<QWidget*> topFirst);
void stackTopFirst(const std::vector<QWidget*>& topFirst);

// The system colours the windows use by role.
QColor systemColor(QPalette::ColorRole role);

// Moves a control, keeping its size, to a place given in twips.
void moveTwips(QWidget* widget, int left, int top);
void setTopTwips(QWidget* widget, int top);
void setLeftTwips(QWidget* widget, int left);
