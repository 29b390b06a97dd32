#pragma once

#include <memory>
#include <random>

#include "platform/services.h"

// The services of the running program: the toolkit's real boxes, a clock-seeded generator,
// the system clock, a direct process start and the platform's registry.
class ProductionServices : public Services {
  public:
    ProductionServices();
    ~ProductionServices() override;

    MsgAnswer msgBox(const QString& text, MsgButtons buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
    void randomize() override;
    float rnd() override;
    QDateTime now() override;
    [[noreturn]] void endProgram() override;
    bool startProcess(const QString& program, const QStringList& arguments) override;
    bool fileExists(const QString& path) override;
    Registry& registry() override;

  private:
    std::mt19937 engine_;
    std::unique_ptr<Registry> registry_;
};
