#include "utilities/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>

#include "shared/core/IniFile.h"

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

// QSettings gives no system reason: a store file it could not use is refused access.
void raiseOnFailure(const QSettings& settings, IniFileError::Stage stage) {
    switch (settings.status()) {
    case QSettings::NoError: return;
    case QSettings::AccessError: throw IniFileError(stage, EACCES);
    case QSettings::FormatError: throw IniFileError(stage, EINVAL);
    }
}

// Opens the store file; one that is there but cannot be read raises.
class OpenStore {
public:
    explicit OpenStore(const std::string& path) : settings(text(path), QSettings::IniFormat) {
        raiseOnFailure(settings, IniFileError::Stage::Reading);
    }
    void write() {
        settings.sync();
        raiseOnFailure(settings, IniFileError::Stage::Writing);
    }
    QSettings settings;
};

QString entry(const std::string& section, const std::string& key) { return text(section) + "/" + text(key); }

// QSettings opens its file without looking at what it is, and waits forever on a FIFO: anything
// but a regular file in the store file's place is no store file for reading, and refuses a write.
bool isNoStore(const std::string& path) { return settingsPathKind(path) == SettingsPath::NotAFile; }

}  // namespace

std::string userConfigFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + "/.config";
    return folder.toStdString();
}

SettingsStore::SettingsStore(const std::string& applicationName)
    : path_(userConfigFolder() + "/" + applicationName + "/" + applicationName + ".ini") {}

std::optional<std::string> SettingsStore::value(const std::string& section, const std::string& key) const {
    if (isNoStore(path_)) return std::nullopt;
    OpenStore store(path_);
    const QVariant stored = store.settings.value(entry(section, key));
    if (!stored.isValid()) return std::nullopt;
    return stored.toString().toStdString();
}

std::vector<std::pair<std::string, std::string>> SettingsStore::section(const std::string& section) const {
    if (isNoStore(path_)) return {};
    OpenStore store(path_);
    store.settings.beginGroup(text(section));
    std::vector<std::pair<std::string, std::string>> rows;
    for (const QString& key : store.settings.childKeys())
        rows.emplace_back(key.toStdString(), store.settings.value(key).toString().toStdString());
    return rows;
}

std::vector<std::string> SettingsStore::sectionNames() const {
    if (isNoStore(path_)) return {};
    OpenStore store(path_);
    std::vector<std::string> names;
    for (const QString& name : store.settings.childGroups()) names.push_back(name.toStdString());
    return names;
}

void SettingsStore::setValue(const std::string& section, const std::string& key, const std::string& value) const {
    if (isNoStore(path_)) throw IniFileError(IniFileError::Stage::Writing, EEXIST);
    OpenStore store(path_);
    store.settings.setValue(entry(section, key), text(value));
    store.write();
}

void SettingsStore::removeKey(const std::string& section, const std::string& key) const {
    if (isNoStore(path_)) return;
    OpenStore store(path_);
    if (!store.settings.contains(entry(section, key))) return;
    store.settings.remove(entry(section, key));
    store.write();
}

void SettingsStore::removeSection(const std::string& section) const {
    if (isNoStore(path_)) return;
    OpenStore store(path_);
    if (!store.settings.childGroups().contains(text(section))) return;
    store.settings.remove(text(section));
    store.write();
}
