#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The value types a registry value can have, numbered as the registry numbers them.
enum class RegType : std::uint32_t { None = 0, Sz = 1, ExpandSz = 2, Binary = 3, Dword = 4 };

// The system registry, read-only, as the About dialog reads it: open a key below a root,
// query one value's type and raw data, close the key. Status codes follow the registry's own:
// 0 is success, anything else a failure.
class Registry {
  public:
    using Key = std::uintptr_t;
    static constexpr Key HKEY_LOCAL_MACHINE = 0x80000002u;
    static constexpr long ERROR_SUCCESS = 0;
    static constexpr long ERROR_FILE_NOT_FOUND = 2;
    static constexpr long ERROR_MORE_DATA = 234;

    virtual ~Registry();
    // Opens root\subKey for reading; on success *key holds a handle to close later.
    virtual long openKey(Key root, const QString& subKey, Key* key) = 0;
    // Queries value `name` of an open key into a buffer of *size bytes; on return *size holds the
    // number of bytes the value has (copied when it fits), *type its type.
    virtual long queryValue(Key key, const QString& name, RegType* type, char* buffer,
                            std::uint32_t* size) = 0;
    virtual long closeKey(Key key) = 0;
};

#include <memory>

// The registry of the platform the program runs on: the system's own on Windows, a stand-in
// elsewhere.
std::unique_ptr<Registry> makeSystemRegistry();
