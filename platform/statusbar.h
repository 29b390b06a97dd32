#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

// A status bar docked along the bottom edge of its parent over the full width, with three sunken
// panels: a fixed text, the current date and the current time. It keeps the date and time
// current by itself and takes no focus.
class StatusBar : public QWidget {
    Q_OBJECT
  public:
    StatusBar(QWidget* parent, const char* name, int heightTwips, const QString& text);

    QLabel* panel(int index) const { return panels_[index]; }
    // Rewrites the date and time panels from the services' clock.
    void refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void dock();

    QLabel* panels_[3];
    QTimer timer_;
    int height_;
};
