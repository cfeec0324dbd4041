/*
 * Answers registry-style lookups from settings files, reading them afresh on each call.
 * storedValue joins root and key path into one section name and tries the files in order; lookUp
 * scans one file line by line and reports whether the key, the value or neither was found, which
 * decides if the next file is tried.
 */
#include "platform/SystemRegistry.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStandardPaths>

#include "platform/AppPaths.h"
#include "shared/core/IniFile.h"

namespace {

bool sameName(const QByteArray& stored, const QString& wanted) {
    return QString::fromUtf8(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The name of a "[name]" line.
std::optional<QByteArray> sectionName(const QByteArray& line) {
    if (!line.startsWith('[')) return std::nullopt;
    // The name ends at the first "]" and text after it is ignored; a line without "]" is no header
    // and leaves the current key open.
    const qsizetype close = line.indexOf(']');
    if (close < 0) return std::nullopt;
    return line.mid(1, close - 1).trimmed();
}

// NoKey lets the search go on to the next file, while NoValue ends it.
enum class Found { NoKey, NoValue, Value };

Found lookUp(const QString& file, const QString& key, const QString& valueName, QByteArray& value) {
    std::optional<std::string> read;
    try {
        read = readSettingsFile(QFile::encodeName(file).toStdString());
    } catch (const IniFileError&) {
    }
    if (!read) return Found::NoKey;
    QByteArray text = QByteArray::fromStdString(*read);
    // A byte order mark would keep a header on the first line from starting with "[".
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);

    bool inKey = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (const auto name = sectionName(line)) {
            // The next header closes the key, so a later section repeating its name is not read.
            if (inKey) return Found::NoValue;
            inKey = sameName(*name, key);
            continue;
        }
        if (!inKey || line.isEmpty() || line.startsWith(';')) continue;
        // Splitting at the first "=" keeps later ones in the value: "A=b=c" gives "b=c".
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || !sameName(line.left(equals).trimmed(), valueName)) continue;
        value = line.mid(equals + 1).trimmed();
        return Found::Value;
    }
    // The key may be the last section, with no header after it to report NoValue.
    return inKey ? Found::NoValue : Found::NoKey;
}

}  // namespace

QStringList SystemRegistry::standInFiles() {
    const QString name = QString::fromLatin1(kFileName);
    QStringList files{QDir(programFolder()).filePath(name)};
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty()) files.append(QDir(config).filePath(QStringLiteral("CorvaneWin/") + name));
    return files;
}

std::optional<QByteArray> SystemRegistry::storedValue(const QString& root, const QString& keyPath,
                                                      const QString& valueName) {
    const QString key = root + QLatin1Char('\\') + keyPath;
    for (const QString& file : standInFiles()) {
        QByteArray value;
        switch (lookUp(file, key, valueName, value)) {
        case Found::Value: return value;
        case Found::NoValue: return std::nullopt;
        case Found::NoKey: break;
        }
    }
    return std::nullopt;
}
