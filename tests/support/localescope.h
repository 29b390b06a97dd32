#pragma once

#include <QLocale>
#include <QString>

// Sets the default locale (the one the number and time texts follow) for one scope and puts the
// previous one back.
class LocaleScope {
  public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    explicit LocaleScope(const char* name) : LocaleScope(QLocale(QString::fromLatin1(name))) {}
    ~LocaleScope() { QLocale::setDefault(previous_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

  private:
    QLocale previous_;
};
