#include "platform/textboxkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class AltChordFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !qobject_cast<QLineEdit*>(watched)) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers();
        // Only keys that would type a character are held back; Alt with an editing key (an arrow,
        // Backspace) is left to the box.
        return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) &&
               !key->text().isEmpty() && key->text().at(0).isPrint();
    }
};

}  // namespace

void installTextBoxKeys() { qApp->installEventFilter(new AltChordFilter(qApp)); }
