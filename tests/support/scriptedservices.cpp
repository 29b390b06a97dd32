/*
 * Implements the test doubles. The scripted services record each box and each process start, and
 * answer from queues the test fills; each call takes one entry from the front, so answers are
 * queued in the order the code under test asks for them. The in-memory registry imitates
 * handle-based key and value calls, including the size protocol for reading values. The unscoped
 * services turn any box into a test failure. Every box is wrapped in a guard that reproduces the
 * focus change a real modal box causes as it closes.
 */
#include "scriptedservices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstring>

namespace {

// A modal box takes the activation from the window that was active and gives it back as it
// closes; the window then gives the focus back to its focus control, or to the next one when that
// control was hidden meanwhile. The scripted boxes do the same where it shows: when the window's
// focus control is hidden as the box closes.
class ModalActivation {
  public:
    ModalActivation() = default;
    // Turning activation off and on again makes the window system move the focus on from the
    // hidden control, as it does after a real modal box. When there is no active window, no focus
    // control, or the focus control is still visible, nothing is done, so most boxes leave the
    // focus untouched.
    ~ModalActivation() {
        QWidget* window = QApplication::activeWindow();
        QWidget* focus = window ? window->focusWidget() : nullptr;
        if (!focus || focus->isVisible()) return;
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
    }
    ModalActivation(const ModalActivation&) = delete;
    ModalActivation& operator=(const ModalActivation&) = delete;
};

}  // namespace

MsgAnswer ScriptedServices::msgBox(const QString& text, MsgButtons buttons, const QString& title) {
    // Declared first so that its destructor runs as the method returns, after the answer has been
    // taken.
    const ModalActivation modal;
    if (onMessage) onMessage(text);
    // An empty title falls back to productName(), so tests can check the title a real box would
    // show.
    boxes.push_back({ShownBox::Message, text, title.isEmpty() ? productName() : title, buttons});
    // OK-only boxes need no queued answer. A Yes/No box with an empty queue throws, so a test that
    // did not script the answer fails instead of receiving a default.
    if (buttons == MsgButtons::OkOnly) return MsgAnswer::Ok;
    if (msgAnswers.empty()) throw std::logic_error("no answer queued for: " + text.toStdString());
    const MsgAnswer answer = msgAnswers.front();
    msgAnswers.pop_front();
    return answer;
}

QString ScriptedServices::inputBox(const QString& prompt, const QString& title) {
    const ModalActivation modal;
    boxes.push_back(
        {ShownBox::Input, prompt, title.isEmpty() ? productName() : title, MsgButtons::OkOnly});
    // An empty queue answers with an empty text, the same as Cancel.
    if (inputAnswers.empty()) return QString();
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

float ScriptedServices::rnd() {
    if (!randomValues.empty()) {
        const float value = randomValues.front();
        randomValues.pop_front();
        return value;
    }
    // A small fixed generator keeps unscripted draws repeatable.
    fallback_ = fallback_ * 1664525u + 1013904223u;
    return static_cast<float>(fallback_ >> 8) * (1.0f / 16777216.0f);
}

void ScriptedServices::endProgram() {
    // The count goes up before the throw, so a test that catches ProgramEnded can still check how
    // often the end was reached.
    ++ended;
    throw ProgramEnded();
}

bool ScriptedServices::startProcess(const QString& program, const QStringList& arguments) {
    // Every attempt is recorded, including those reported as failed through startSucceeds.
    started.emplace_back(program, arguments);
    return startSucceeds;
}

bool ScriptedServices::fileExists(const QString& path) {
    const auto it = files.find(path);
    // A path mapped to false answers the same as a path that is not listed.
    return it != files.end() && it->second;
}

// Example: card 1 queues 0.5/52; times 52 plus 1 gives 1.5, whose whole part is 1. Card 52 queues
// 51.5/52, which gives 52.5 and whole part 52.
void ScriptedServices::queueCards(std::initializer_list<int> cardNumbers) {
    // The middle of the value's interval: (n - 1 + 0.5) / 52 makes whole part of r * 52 + 1 == n.
    for (int n : cardNumbers) randomValues.push_back((static_cast<float>(n) - 0.5f) / 52.0f);
}

// Dice use the same centring over six: die 6 queues 5.5/6, and 5.5 + 1 has whole part 6.
void ScriptedServices::queueDice(std::initializer_list<int> values) {
    for (int k : values) randomValues.push_back((static_cast<float>(k) - 0.5f) / 6.0f);
}

// ---- MemoryRegistry ----

void MemoryRegistry::setValue(const QString& key, const QString& name, RegType type,
                              const QByteArray& data) {
    // Key paths and value names are stored lower-cased, so lookups ignore letter case. Setting the
    // same name again replaces the earlier type and data.
    keys_[key.toLower()][name.toLower()] = {type, data};
}

void MemoryRegistry::setString(const QString& key, const QString& name, const QString& text) {
    // The text is stored as local 8-bit bytes followed by one zero byte, the form a registry
    // string has.
    QByteArray data = text.toLocal8Bit();
    data.append('\0');
    setValue(key, name, RegType::Sz, data);
}

// operator[] creates the key with no values when it is absent, and leaves an existing key
// unchanged.
void MemoryRegistry::addKey(const QString& key) { keys_[key.toLower()]; }

long MemoryRegistry::openKey(Key root, const QString& subKey, Key* key) {
    opened.append(subKey);
    // Only keys under HKEY_LOCAL_MACHINE can be found. The path has already been recorded in
    // opened, so failed opens show there too.
    if (root != HKEY_LOCAL_MACHINE || keys_.find(subKey.toLower()) == keys_.end())
        return ERROR_FILE_NOT_FOUND;
    *key = next_++;
    open_[*key] = subKey.toLower();
    return ERROR_SUCCESS;
}

long MemoryRegistry::queryValue(Key key, const QString& name, RegType* type, char* buffer,
                                std::uint32_t* size) {
    const auto k = open_.find(key);
    if (k == open_.end()) return 6;  // invalid handle
    const auto& values = keys_[k->second];
    const auto v = values.find(name.toLower());
    if (v == values.end()) return ERROR_FILE_NOT_FOUND;
    *type = v->second.type;
    const auto needed = static_cast<std::uint32_t>(v->second.data.size());
    // On entry *size is the buffer's capacity; on exit it holds the byte count the value needs. If
    // the data does not fit, nothing is copied and ERROR_MORE_DATA tells the caller to retry with
    // more room. Zero-length data copies nothing and succeeds.
    const bool fits = needed <= *size;
    if (fits && buffer && needed) std::memcpy(buffer, v->second.data.constData(), needed);
    *size = needed;
    return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
}

// A handle that is unknown or already closed returns 6, the same code queryValue uses for such a
// handle.
long MemoryRegistry::closeKey(Key key) { return open_.erase(key) ? ERROR_SUCCESS : 6; }

MsgAnswer UnscopedServices::msgBox(const QString& text, MsgButtons buttons, const QString&) {
    // ADD_FAILURE records the failure but lets the test go on. The box therefore still answers: OK
    // for OK-only boxes, otherwise No.
    ADD_FAILURE() << "a message box came up outside any services scope: " << text.toStdString();
    return buttons == MsgButtons::OkOnly ? MsgAnswer::Ok : MsgAnswer::No;
}

QString UnscopedServices::inputBox(const QString& prompt, const QString&) {
    ADD_FAILURE() << "an input box came up outside any services scope: " << prompt.toStdString();
    return QString();
}
