/*
 * Builds a status bar of three sunken panels in a row: fixed text that takes the spare width, then
 * the date and the time from the services' clock. A one-second timer rewrites the date and time.
 * An event filter on the parent re-docks the bar on each resize, so it keeps to the bottom edge at
 * full width.
 */
#include "platform/statusbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/timetext.h"
#include "platform/twips.h"

namespace {
// Each panel's least width is one inch: tw(1440) = (1440 + 7) / 15 = 96 pixels.
constexpr int kMinPanelTwips = 1440;
// Room between a panel's bevel and its text, in pixels.
constexpr int kPanelPadding = 3;

// A sunken panel: a one-pixel inset bevel all round (shadow along the top and left edges, light
// along the bottom and right), with the text padded inside it.
class StatusPanel : public QLabel {
  public:
    explicit StatusPanel(QWidget* parent) : QLabel(parent) {
        // The extra pixel on each side leaves room for the one-pixel bevel that paintEvent draws.
        setContentsMargins(1 + kPanelPadding, 1, 1 + kPanelPadding, 1);
        setLabelAlignment(this, Qt::AlignLeft | Qt::AlignVCenter);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // The label's text is drawn first, so the bevel lines are drawn over it at the edges.
        QLabel::paintEvent(event);
        QPainter painter(this);
        const QRect r = rect();
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
};
}  // namespace

StatusBar::StatusBar(QWidget* parent, const char* name, int heightTwips, const QString& text)
    : QWidget(parent), height_(tw(heightTwips)) {
    setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new StatusPanel(this);
        panel->setMinimumWidth(tw(kMinPanelTwips));
        // Only the text panel stretches; the date and time panels keep their own width.
        layout->addWidget(panel, i == 0 ? 1 : 0);
        panels_[i] = panel;
    }
    panels_[0]->setText(text);
    // Filled at once, so the date and time show before the first tick one second later.
    refresh();
    connect(&timer_, &QTimer::timeout, this, &StatusBar::refresh);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(1000);
    // The parent must not be null: it is dereferenced here and in dock().
    parent->installEventFilter(this);
    dock();
}

void StatusBar::refresh() {
    const QDateTime now = services().now();
    panels_[1]->setText(shortDateText(now.date()));
    panels_[2]->setText(timeOfDayText(now.time()));
}

void StatusBar::dock() {
    QWidget* parent = parentWidget();
    setGeometry(0, parent->height() - height_, parent->width(), height_);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) dock();
    // Returning false lets the parent still handle its own resize.
    return false;
}
