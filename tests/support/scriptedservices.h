#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/registry.h"
#include "platform/services.h"

// Lets test failures print texts readably.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Thrown when the program ends, so a test sees that nothing after the end ran.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

// One box the program showed: a message box or an input box.
struct ShownBox {
    enum Kind { Message, Input } kind;
    QString text;  // the message, or the input box's prompt
    QString title;
    MsgButtons buttons;
};

// A registry held in memory: keys by path, values by name.
class MemoryRegistry : public Registry {
  public:
    struct Value {
        RegType type;
        QByteArray data;
    };
    void setValue(const QString& key, const QString& name, RegType type, const QByteArray& data);
    void setString(const QString& key, const QString& name, const QString& text);  // with its 0
    void addKey(const QString& key);

    long openKey(Key root, const QString& subKey, Key* key) override;
    long queryValue(Key key, const QString& name, RegType* type, char* buffer,
                    std::uint32_t* size) override;
    long closeKey(Key key) override;

    int openKeys() const { return static_cast<int>(open_.size()); }
    QStringList opened;  // every key path opened, in order

  private:
    std::map<QString, std::map<QString, Value>> keys_;
    std::map<Key, QString> open_;
    Key next_ = 0x1000;
};

// Services for tests: boxes answered from queues and recorded, random values from a script
// (falling back to a seeded generator), a fixed clock, and every process start recorded.
class ScriptedServices : public Services {
  public:
    MsgAnswer msgBox(const QString& text, MsgButtons buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
    void randomize() override { ++randomizeCalls; }
    float rnd() override;
    QDateTime now() override { return clock; }
    [[noreturn]] void endProgram() override;
    bool startProcess(const QString& program, const QStringList& arguments) override;
    bool fileExists(const QString& path) override;
    Registry& registry() override { return memoryRegistry; }

    // Queues the random values that make card number n (1..52) come next.
    void queueCards(std::initializer_list<int> cardNumbers);
    // Queues the random values that make die value k (1..6) come next.
    void queueDice(std::initializer_list<int> values);

    std::vector<ShownBox> boxes;
    std::function<void(const QString&)> onMessage;  // runs as each message box comes up
    std::deque<MsgAnswer> msgAnswers;               // answers for Yes/No boxes; OK boxes need none
    std::deque<QString> inputAnswers;  // an input box with none queued answers Cancel ("")
    std::deque<float> randomValues;
    std::vector<std::pair<QString, QStringList>> started;
    bool startSucceeds = true;
    std::map<QString, bool> files;  // fileExists answers; unknown paths do not exist
    QDateTime clock = QDateTime(QDate(2026, 12, 17), QTime(15, 4, 5));
    int randomizeCalls = 0;
    int ended = 0;
    MemoryRegistry memoryRegistry;

  private:
    std::uint32_t fallback_ = 12345;
};

// The services a test sees outside any scope of its own (the test program installs them before the
// first test): a box fails the test at once instead of waiting for a player in a real one, and
// answers No or Cancel; everything else is scripted as above.
class UnscopedServices : public ScriptedServices {
  public:
    MsgAnswer msgBox(const QString& text, MsgButtons buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
};

// Installs scripted services (or a test's own kind of them) for the lifetime of the object and
// restores the previous ones.
template <class T>
class ServicesScope {
  public:
    ServicesScope() {
        auto scripted = std::make_unique<T>();
        scripted_ = scripted.get();
        previous_ = setServices(std::move(scripted));
    }
    ~ServicesScope() { setServices(std::move(previous_)); }
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;
    T& operator*() { return *scripted_; }
    T* operator->() { return scripted_; }

  private:
    T* scripted_;
    std::unique_ptr<Services> previous_;
};

using ScriptedServicesScope = ServicesScope<ScriptedServices>;
