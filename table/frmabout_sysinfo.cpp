#include <QByteArray>
#include <QStringList>

#include "platform/registry.h"
#include "platform/services.h"
#include "table/frmabout.h"

namespace {

// The registry root of both lookups, as the 32-bit signed number the lookups pass around.
constexpr std::int32_t kLocalMachine = static_cast<std::int32_t>(Registry::HKEY_LOCAL_MACHINE);
// The value buffer: one byte per character, 1024 of them.
constexpr std::uint32_t kValueBufferSize = 1024;

// Closes an opened key when the lookup is left, by its result or by an error.
class KeyCloser {
  public:
    explicit KeyCloser(Registry& registry) : registry_(registry) {}
    ~KeyCloser() {
        if (open_) registry_.closeKey(key_);
    }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;
    void opened(Registry::Key key) {
        key_ = key;
        open_ = true;
    }

  private:
    Registry& registry_;
    Registry::Key key_ = 0;
    bool open_ = false;
};

}  // namespace

bool frmAbout::GetKeyValue(std::int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef,
                           QString& KeyVal) {
    Registry& registry = services().registry();
    KeyCloser closer(registry);

    Registry::Key KeyHandle = 0;
    const Registry::Key root = static_cast<std::uint32_t>(KeyRoot);
    if (registry.openKey(root, KeyName, &KeyHandle) != Registry::ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    closer.opened(KeyHandle);

    QByteArray ValueBuffer(static_cast<int>(kValueBufferSize), '\0');
    std::uint32_t ValueSize = kValueBufferSize;
    RegType ValueType = RegType::None;
    if (registry.queryValue(KeyHandle, SubKeyRef, &ValueType, ValueBuffer.data(), &ValueSize) !=
            Registry::ERROR_SUCCESS ||
        ValueSize > kValueBufferSize) {
        KeyVal.clear();
        return false;
    }

    // A value without any data is an error that reaches the caller's trap.
    if (ValueSize == 0) throw SysInfoError("registry value without data");
    // A trailing terminator is not part of the value.
    const int last = static_cast<int>(ValueSize) - 1;
    const QByteArray kept = ValueBuffer.left(ValueBuffer.at(last) == '\0' ? last : last + 1);

    switch (ValueType) {
        case RegType::Sz:
            KeyVal = QString::fromLocal8Bit(kept);
            break;
        case RegType::Dword: {
            // Stored least significant byte first; shown most significant first.
            QString hex = QStringLiteral("&h");
            for (int i = kept.size() - 1; i >= 0; --i)
                hex += QStringLiteral("%1")
                           .arg(static_cast<unsigned char>(kept.at(i)), 2, 16, QLatin1Char('0'))
                           .toUpper();
            KeyVal = hex;
            break;
        }
        default:
            break;  // other types leave KeyVal as it was
    }
    return true;
}

void frmAbout::StartSysInfo() {
    QString ToolPath;
    bool started = false;
    try {
        std::int32_t root = kLocalMachine;
        QString key = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
        QString name = QStringLiteral("PATH");
        // The tool's full path; started without a file test.
        bool found = GetKeyValue(root, key, name, ToolPath);
        if (!found) {
            // The folder that holds the tool.
            key = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
            name = QStringLiteral("MSINFO");
            if (GetKeyValue(root, key, name, ToolPath)) {
                const QString candidate = ToolPath + QStringLiteral("\\MSINFO32.EXE");
                if (services().fileExists(candidate)) {
                    ToolPath = candidate;
                    found = true;
                }
            }
        }
        // The path is the program to run, never a command line for a shell: blanks, quotes or
        // shell characters in it name that one file, or nothing starts.
        started = found && !ToolPath.isEmpty() && services().startProcess(ToolPath, QStringList());
    } catch (const std::exception&) {
        started = false;
    }
    if (!started)
        services().msgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                          MsgButtons::OkOnly);
}
