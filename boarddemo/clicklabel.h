#pragma once

#include <QLabel>

// A label that answers a click: it reports clicked() when the left mouse button is released over
// it after being pressed on it. A disabled label reports nothing.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// A click label placed like newLabel's labels: named, in twips, white where it shows no text.
ClickLabel* newClickLabel(QWidget* parent, const char* name, int left, int top, int width,
                          int height, const QString& text);
