/*
 * Runs a save request through whichever service one shared slot holds, and hands back a path or
 * nullopt. The install functions and the accessor all go through that slot. The Qt service
 * translates the filter and builds a new dialog per call, while the scripted one consumes queued
 * answers.
 */
#include "platform/FileDialogService.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/EventDispatch.h"
#include "platform/ServiceSlot.h"

QString qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps over whole pairs, so a description without patterns is dropped: "A|*.a|B" gives "A
    // (*.a)", and text without a bar gives an empty string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!pattern.trimmed().isEmpty()) patterns << pattern.trimmed();
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> QtFileDialogService::getSaveFileName(QWidget* parent, const SaveDialogRequest& request) {
    QFileDialog dialog(parent, request.title.isEmpty() ? QStringLiteral("Save As") : request.title, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.filter.isEmpty()) dialog.setNameFilter(qtNameFilters(request.filter));
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (execDialog(dialog) != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front();
}

std::optional<QString> ScriptedFileDialogService::getSaveFileName(QWidget*, const SaveDialogRequest& request) {
    requests.push_back(request);
    // A queued nullopt is a scripted Cancel and is used up; an empty queue has nothing to pop.
    if (answers.empty() || !answers.front()) {
        if (!answers.empty()) answers.pop_front();
        return std::nullopt;
    }
    // Copied before the pop, which destroys the queued element.
    const QString answer = *answers.front();
    answers.pop_front();
    return answer;
}

namespace {
// Function-local, so the slot is constructed at first use, even from another static's initializer.
ServiceSlot<FileDialogService, QtFileDialogService>& slot() {
    static ServiceSlot<FileDialogService, QtFileDialogService> service;
    return service;
}
}  // namespace

void installFileDialogService(std::unique_ptr<FileDialogService> service) { slot().install(std::move(service)); }

FileDialogService& fileDialogService() { return slot().get(); }

ScriptedFileDialogService& installScriptedFileDialogs() { return slot().installNew<ScriptedFileDialogService>(); }
