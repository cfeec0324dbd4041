#include "utilities/ShellFileOperation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QWidget>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "shared/core/MessageService.h"
#include "utilities/core/FileOperation.h"

namespace fs = std::filesystem;

namespace {
ShellFileOperation& operationOverride() {
    static ShellFileOperation operation;
    return operation;
}

struct Failure {
    int code = 0;
    QString text;
};

Failure failureOf(const std::error_code& ec) {
    return {ec.value() ? ec.value() : EIO, QString::fromStdString(ec.message())};
}
Failure failureOf(int error) { return failureOf(std::error_code(error, std::generic_category())); }

fs::path toPath(const QString& path) { return fs::path(path.toStdString()); }
QString toText(const fs::path& path) { return QString::fromStdString(path.string()); }

// "dir/" names the folder dir: its last part is its name.
QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

bool isThere(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A link is never followed: it is copied, moved or deleted as the link.
bool isRealFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

bool isPlainFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

bool validPath(const QString& path) { return !path.isEmpty() && !path.contains(QChar(0)); }

const char* verbOf(int operation) {
    switch (operation) {
    case FileMove: return "move";
    case FileCopy: return "copy";
    case FileRename: return "rename";
    default: return "delete";
    }
}

struct Item {
    fs::path source;
    fs::path target;  // empty for a delete
};

class Operation {
public:
    explicit Operation(const ShellFileRequest& request) : r_(request) {}
    ShellFileResult run();

private:
    bool flag(int f) const { return (r_.flags & f) != 0; }
    bool asks() const { return !flag(FileOpFlag::NoConfirmation); }
    int ask(const QString& prompt, int buttons, const char* title) const {
        return showMessage(prompt.toStdString(), buttons | Msg::Question, title);
    }
    ShellFileResult failed(const QString& path, const Failure& failure) {
        if (!flag(FileOpFlag::Silent))
            showMessage(QString("Cannot %1 \"%2\": %3").arg(verbOf(r_.operation), path, failure.text).toStdString(),
                        Msg::Critical, "Error");
        result_.result = failure.code;
        return result_;
    }
    ShellFileResult abortedNow() {
        result_.aborted = true;
        return result_;
    }
    std::optional<Failure> pair(std::vector<Item>& items, fs::path& folderToMake, QString& failedPath);
    // False when the examiner declined.
    bool folderAllowed(const fs::path& folder);
    std::optional<Failure> copyItem(const Item& item, bool replacing);
    std::optional<Failure> moveItem(const Item& item, bool replacing);
    std::optional<Failure> deleteItem(const Item& item);

    const ShellFileRequest& r_;
    ShellFileResult result_;
};

std::optional<Failure> Operation::pair(std::vector<Item>& items, fs::path& folderToMake, QString& failedPath) {
    const QStringList& sources = r_.sources;
    const QStringList& destinations = r_.destinations;
    for (const QString& s : sources) items.push_back({toPath(withoutTrailingSlash(s)), {}});
    if (r_.operation == FileDelete) return std::nullopt;
    if (destinations.isEmpty()) {
        failedPath = sources.front();
        return failureOf(EINVAL);
    }
    const bool paired = destinations.size() > 1 || r_.operation == FileRename;
    if (paired) {
        if (destinations.size() != sources.size()) {
            const qsizetype first = std::min(destinations.size(), sources.size());
            failedPath = first < sources.size() ? sources[first] : destinations[first];
            return failureOf(EINVAL);
        }
        for (qsizetype i = 0; i < sources.size(); ++i) items[i].target = toPath(withoutTrailingSlash(destinations[i]));
        return std::nullopt;
    }
    const fs::path destination = toPath(withoutTrailingSlash(destinations.front()));
    std::error_code ec;
    const bool intoFolder = fs::is_directory(fs::status(destination, ec));
    if (!intoFolder && sources.size() == 1) {
        items.front().target = destination;
        return std::nullopt;
    }
    if (!intoFolder) {
        if (isThere(destination)) {
            failedPath = destinations.front();
            return failureOf(ENOTDIR);
        }
        folderToMake = destination;
    }
    for (Item& item : items) item.target = destination / item.source.filename();
    return std::nullopt;
}

bool Operation::folderAllowed(const fs::path& folder) {
    if (!asks() || flag(FileOpFlag::NoConfirmMakeDir)) return true;
    return ask(QString("The folder \"%1\" does not exist.\r\n\r\nDo you want to create it?").arg(toText(folder)),
               Msg::YesNo, "Confirm Folder Create") == Msg::Yes;
}

std::optional<Failure> Operation::copyItem(const Item& item, bool replacing) {
    std::error_code ec;
    // Only a plain file over a plain file is overwritten in place; anything else goes first.
    if (replacing && !(isPlainFile(item.source) && isPlainFile(item.target))) {
        fs::remove_all(item.target, ec);
        if (ec) return failureOf(ec);
    }
    fs::copy(item.source, item.target,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::overwrite_existing, ec);
    if (ec) return failureOf(ec);
    return std::nullopt;
}

std::optional<Failure> Operation::moveItem(const Item& item, bool replacing) {
    std::error_code ec;
    if (replacing && !(isPlainFile(item.source) && isPlainFile(item.target))) {
        fs::remove_all(item.target, ec);
        if (ec) return failureOf(ec);
    }
    fs::rename(item.source, item.target, ec);
    if (ec == std::errc::cross_device_link && r_.operation == FileMove) {
        // Another file system: a copy, and the original goes once the copy is whole.
        if (auto failure = copyItem(item, false)) return failure;
        ec.clear();
        fs::remove_all(item.source, ec);
    }
    if (ec) return failureOf(ec);
    return std::nullopt;
}

std::optional<Failure> Operation::deleteItem(const Item& item) {
    if (!flag(FileOpFlag::AllowUndo)) {
        std::error_code ec;
        fs::remove_all(item.source, ec);
        if (ec) return failureOf(ec);
        return std::nullopt;
    }
    // Without the user's data folder the Trash would be made in the working folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) return failureOf(EACCES);
    const QString path = toText(item.source);
    QFile file(path);
    if (!file.moveToTrash()) return Failure{EIO, file.errorString()};
    const QString inTrash = file.fileName();
    if (QFileInfo(inTrash).isRelative()) {
        // Trash folders made in the working folder: the item goes back and they go.
        const fs::path moved = toPath(inTrash);
        const fs::path trash = moved.parent_path().parent_path();
        std::error_code ec;
        fs::rename(moved, item.source, ec);
        fs::remove(trash / "info" / (moved.filename().string() + ".trashinfo"), ec);
        fs::remove(moved.parent_path(), ec);
        fs::remove(trash / "info", ec);
        return Failure{EIO, "The Trash could not be found"};
    }
    return std::nullopt;
}

ShellFileResult Operation::run() {
    if (r_.operation < FileMove || r_.operation > FileRename) return failed(QString(), failureOf(EINVAL));
    for (const QStringList* list : {&r_.sources, &r_.destinations})
        for (const QString& path : *list)
            if (!validPath(path)) return failed(path, failureOf(EINVAL));
    if (r_.sources.isEmpty()) return failed(QString(), failureOf(EINVAL));

    std::vector<Item> items;
    fs::path folderToMake;
    QString failedPath;
    if (auto failure = pair(items, folderToMake, failedPath)) return failed(failedPath, *failure);
    if (flag(FileOpFlag::FilesOnly))
        std::erase_if(items, [](const Item& item) { return isRealFolder(item.source); });
    if (items.empty()) return result_;

    if (r_.operation == FileDelete && asks()) {
        const bool trash = flag(FileOpFlag::AllowUndo);
        const QString what = items.size() == 1 ? QString("\"%1\"").arg(toText(items.front().source))
                                               : QString("these %1 items").arg(items.size());
        const QString prompt = trash ? QString("Are you sure you want to move %1 to the Trash?").arg(what)
                                     : QString("Are you sure you want to delete %1?").arg(what);
        if (ask(prompt, Msg::YesNo, "Confirm Delete") != Msg::Yes) return abortedNow();
    }
    if (!folderToMake.empty()) {
        if (!folderAllowed(folderToMake)) return abortedNow();
        std::error_code ec;
        fs::create_directories(folderToMake, ec);
        if (ec) return failed(toText(folderToMake), failureOf(ec));
    }

    std::unique_ptr<QProgressDialog> progress;
    if (!flag(FileOpFlag::Silent)) {
        progress = std::make_unique<QProgressDialog>(QString(), "Cancel", 0, int(items.size()), r_.owner);
        progress->setWindowTitle(r_.title.isEmpty() ? QString(kApplicationTitle) : r_.title);
        progress->setWindowModality(r_.owner ? Qt::WindowModal : Qt::ApplicationModal);
        progress->setMinimumDuration(500);
        progress->setMinimumWidth(420);  // long paths should not make it jump on every item
        progress->setAutoClose(false);
        progress->setAutoReset(false);
    }
    const bool titleOnly = flag(FileOpFlag::SimpleProgress);
    for (size_t i = 0; i < items.size(); ++i) {
        Item item = items[i];
        if (progress) {
            progress->setLabelText(titleOnly ? r_.title : toText(item.source));
            progress->setValue(int(i));
            QCoreApplication::processEvents();
            if (progress->wasCanceled()) return abortedNow();
        }
        if (!isThere(item.source)) return failed(toText(item.source), failureOf(ENOENT));
        bool replacing = false;
        if (!item.target.empty()) {
            const fs::path parent = item.target.parent_path();
            if (!parent.empty() && !isThere(parent)) {
                if (!folderAllowed(parent)) return abortedNow();
                std::error_code ec;
                fs::create_directories(parent, ec);
                if (ec) return failed(toText(parent), failureOf(ec));
            }
            if (isThere(item.target)) {
                if (flag(FileOpFlag::RenameOnCollision)) {
                    const std::string name = item.target.filename().string();
                    for (int n = 2; isThere(item.target); ++n) item.target = parent / numberedName(name, n);
                } else if (item.target == item.source) {
                    if (r_.operation != FileCopy) continue;  // already where it should be
                    return failed(toText(item.source), failureOf(EEXIST));
                } else {
                    if (asks()) {
                        const int answer = ask(QString("\"%1\" already exists.\r\n\r\nDo you want to replace it?")
                                                   .arg(toText(item.target)),
                                               Msg::YesNoCancel, "Confirm Replace");
                        if (answer == Msg::Cancel) return abortedNow();
                        if (answer != Msg::Yes) {
                            result_.aborted = true;
                            continue;
                        }
                    }
                    replacing = true;
                }
            }
        }
        std::optional<Failure> failure;
        switch (r_.operation) {
        case FileCopy: failure = copyItem(item, replacing); break;
        case FileDelete: failure = deleteItem(item); break;
        default: failure = moveItem(item, replacing); break;
        }
        if (failure) return failed(toText(item.source), *failure);
    }
    if (progress) progress->setValue(int(items.size()));
    return result_;
}
}  // namespace

ShellFileResult runShellFileOperation(const ShellFileRequest& request) {
    if (operationOverride()) return operationOverride()(request);
    return Operation(request).run();
}

void setShellFileOperationOverride(ShellFileOperation operation) { operationOverride() = std::move(operation); }
