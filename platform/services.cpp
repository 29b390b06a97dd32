/*
 * Keeps the program's one services object in a function-local static: services() creates the
 * production object on first use, and setServices swaps another in.
 */
#include "platform/services.h"

#include <QCoreApplication>

#include "platform/productionservices.h"

namespace {
std::unique_ptr<Services>& current() {
    static std::unique_ptr<Services> s;
    return s;
}
}  // namespace

Services::~Services() = default;

QString Services::productName() { return QCoreApplication::applicationName(); }

Services& services() {
    auto& s = current();
    if (!s) s = std::make_unique<ProductionServices>();
    return *s;
}

std::unique_ptr<Services> setServices(std::unique_ptr<Services> replacement) {
    // The previous object goes back to the caller; it is null if services() was never called.
    auto old = std::move(current());
    current() = std::move(replacement);
    return old;
}
