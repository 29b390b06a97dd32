#include "platform/registry.h"

#ifndef _WIN32

namespace {
// Platforms without a registry: every key is missing.
class NoRegistry : public Registry {
public:
    long openKey(Key, const QString&, Key*) override { return ERROR_FILE_NOT_FOUND; }
    long queryValue(Key, const QString&, RegType*, char*, std::uint32_t*) override {
        return ERROR_FILE_NOT_FOUND;
    }
    long closeKey(Key) override { return ERROR_SUCCESS; }
};
}  // namespace

std::unique_ptr<Registry> makeSystemRegistry() { return std::make_unique<NoRegistry>(); }

#endif
