#include "clock/form1.h"

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/timetext.h"

Form1::Form1() {
    setWindowTitle(QStringLiteral("Ambrisk 98"));
    // A fixed frame with a title bar and only the close button; as a tool window it gets no
    // taskbar button.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Tool windows do not end the program when closed; this one is the program's only window.
    setAttribute(Qt::WA_QuitOnClose, true);
    setCloseBoxUnloads(true);
    setFixedClientSize(3390, 870);
    setBackColor(client(), Qt::black);

    Label1 = newLabel(client(), "Label1", 480, 120, 2535, 615);
    setBackColor(Label1, Qt::black);
    setTextColor(Label1, Qt::white);
    Label1->setFont(namedFont(QStringLiteral("Comic Sans MS"), 20.25, true));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may stretch a second by several percent; the clock should keep time.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::Form_Load() { Timer1->start(1000); }

void Form1::Timer1_Timer() { Label1->setText(timeOfDayText(services().now().time())); }

// The clock stops ticking before the close box unloads the window.
void Form1::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    Form::closeEvent(event);
}
