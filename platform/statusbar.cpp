#include "platform/statusbar.h"

#include <QEvent>
#include <QHBoxLayout>

#include "platform/services.h"
#include "platform/timetext.h"
#include "platform/twips.h"

namespace {
constexpr int kMinPanelTwips = 1440;
}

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
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(tw(kMinPanelTwips));
        panel->setContentsMargins(2, 0, 2, 0);
        panel->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(panel, i == 0 ? 1 : 0);
        panels_[i] = panel;
    }
    panels_[0]->setText(text);
    refresh();
    connect(&timer_, &QTimer::timeout, this, &StatusBar::refresh);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(1000);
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
    return false;
}
