#include <QStandardPaths>
#include <QStringList>
#include <cstring>
#include <map>

#include "platform/registry.h"

#ifndef _WIN32

namespace {

// Platforms without a registry: the one value the About dialog reads first, the full path of the
// system-information program, is answered with the desktop's own system-information program when
// one is installed. Every other key is missing.
class StandInRegistry : public Registry {
  public:
    long openKey(Key root, const QString& subKey, Key* key) override {
        if (root != HKEY_LOCAL_MACHINE ||
            subKey.compare(QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                           Qt::CaseInsensitive) != 0)
            return ERROR_FILE_NOT_FOUND;
        const QString tool = findSystemInfoProgram();
        if (tool.isEmpty()) return ERROR_FILE_NOT_FOUND;
        *key = next_++;
        open_[*key] = tool;
        return ERROR_SUCCESS;
    }

    long queryValue(Key key, const QString& name, RegType* type, char* buffer,
                    std::uint32_t* size) override {
        const auto it = open_.find(key);
        if (it == open_.end()) return kInvalidHandle;
        if (name.compare(QLatin1String("PATH"), Qt::CaseInsensitive) != 0)
            return ERROR_FILE_NOT_FOUND;
        // A text value is stored with its terminator.
        QByteArray data = it->second.toLocal8Bit();
        data.append('\0');
        const auto needed = static_cast<std::uint32_t>(data.size());
        const bool fits = needed <= *size;
        if (fits && buffer) std::memcpy(buffer, data.constData(), needed);
        *type = RegType::Sz;
        *size = needed;
        return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
    }

    long closeKey(Key key) override { return open_.erase(key) ? ERROR_SUCCESS : kInvalidHandle; }

  private:
    static constexpr long kInvalidHandle = 6;

    // The first of the well-known system-information programs found on the search path, by its
    // absolute path; empty when none is installed.
    static QString findSystemInfoProgram() {
        static const char* const kPrograms[] = {
            "gnome-system-monitor", "hardinfo",          "hardinfo2",
            "kinfocenter",          "xfce4-taskmanager", "lxtask"};
        for (const char* program : kPrograms) {
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
            if (!path.isEmpty()) return path;
        }
        return QString();
    }

    std::map<Key, QString> open_;
    Key next_ = 1;
};

}  // namespace

std::unique_ptr<Registry> makeSystemRegistry() { return std::make_unique<StandInRegistry>(); }

#endif
