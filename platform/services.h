#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class Registry;

// The answers a message box can give.
enum class MsgAnswer { Ok, Yes, No };

// The button sets a message box can offer.
enum class MsgButtons { OkOnly, YesNo };

// Everything the programs ask of the world outside their own windows: modal boxes, the one
// random generator, the clock, ending the program, starting a process, files and the registry.
// The program owns one object; a test puts a scripted one in its place.
class Services {
  public:
    virtual ~Services();

    // A modal message box. A box without a title of its own carries the program's name.
    virtual MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::OkOnly,
                             const QString& title = QString()) = 0;
    // A modal input box with an empty field: the typed text on OK, the empty text on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title) = 0;

    // The program's one random generator.
    virtual void randomize() = 0;  // seeds it from the system clock
    virtual float rnd() = 0;       // next value, 0 <= value < 1

    virtual QDateTime now() = 0;

    // Ends the program at once: no further code of the caller runs.
    [[noreturn]] virtual void endProgram() = 0;

    // Starts a program by its path, never through a shell, in a normal window.
    virtual bool startProcess(const QString& program, const QStringList& arguments = {}) = 0;
    virtual bool fileExists(const QString& path) = 0;
    virtual Registry& registry() = 0;

    // The program's name, as the program gives it to its application object.
    static QString productName();
};

// The services the program uses now. Production services are installed on first use.
Services& services();
// Puts another services object in place (tests); returns the one that was there.
std::unique_ptr<Services> setServices(std::unique_ptr<Services> replacement);
