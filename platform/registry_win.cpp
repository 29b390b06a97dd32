// The system registry on Windows, through the narrow-character registry functions of advapi32.
// Keys are opened for querying values only: the program never changes the registry, so a user
// without the right to change a key can still read it.

#include <QByteArray>
#include <QString>

#include "platform/registry.h"

namespace {
// <windows.h> defines macros named like the registry's constants; take the values first.
constexpr Registry::Key kLocalMachineRoot = Registry::HKEY_LOCAL_MACHINE;
}  // namespace

#include "platform/win32.h"

namespace {

class SystemRegistry : public Registry {
  public:
    long openKey(Key root, const QString& subKey, Key* key) override {
        // Names go to the narrow functions in the system's ANSI code page.
        const QByteArray name = subKey.toLocal8Bit();
        HKEY opened = nullptr;
        const LONG status =
            RegOpenKeyExA(rootHandle(root), name.constData(), 0, KEY_QUERY_VALUE, &opened);
        if (status == ERROR_SUCCESS) *key = reinterpret_cast<Key>(opened);
        return status;
    }

    long queryValue(Key key, const QString& name, RegType* type, char* buffer,
                    std::uint32_t* size) override {
        const QByteArray valueName = name.toLocal8Bit();
        DWORD valueType = 0;
        DWORD byteCount = *size;
        const LONG status =
            RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.constData(), nullptr,
                             &valueType, reinterpret_cast<LPBYTE>(buffer), &byteCount);
        *type = static_cast<RegType>(valueType);
        *size = byteCount;
        return status;
    }

    long closeKey(Key key) override { return RegCloseKey(reinterpret_cast<HKEY>(key)); }

  private:
    // The predefined root by its registry number; any other root is a key opened earlier.
    static HKEY rootHandle(Key root) {
        if (root == kLocalMachineRoot) return HKEY_LOCAL_MACHINE;
        return reinterpret_cast<HKEY>(root);
    }
};

}  // namespace

std::unique_ptr<Registry> makeSystemRegistry() { return std::make_unique<SystemRegistry>(); }
