/*
 * Checks how a save request becomes a Qt file dialog and how the user's answer comes back. The
 * filter text is tested on its own; the dialog tests open the real dialog through withDialog,
 * which queues a callback, starts the blocking call and lets the callback inspect and close the
 * dialog from inside it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/FileDialogService.h"

namespace {

// Caption and patterns alternate between the bars, and the patterns of one caption are split at
// semicolons. Spaces around them and a semicolon at the end add no pattern: "*.htm;*.html;" gives
// just two.
TEST(FileDialogFilter, PairsBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    const Case cases[] = {
        {"HTML Files|*.htm; *.html", "HTML Files (*.htm *.html)"},
        {"Text|*.txt|All Files|*.*", "Text (*.txt);;All Files (*.*)"},
        {"Pages|*.htm;*.html;", "Pages (*.htm *.html)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(qtNameFilters(c.filter), c.expected) << c.filter;
}

// Runs act on the file dialog once it is up; the dialog is closed afterwards in any case.
std::optional<QString> withDialog(const SaveDialogRequest& request, const std::function<void(QFileDialog&)>& act) {
    // Queued before getSaveFileName is called, because that call blocks; the timer fires in the
    // dialog's own event loop.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no file dialog shown";
            return;
        }
        act(*dialog);
        // A dialog left open would keep getSaveFileName from returning and hang the test. One that
        // act has already closed is left alone, so its answer stands.
        if (dialog->isVisible()) dialog->reject();
    });
    QtFileDialogService service;
    return service.getSaveFileName(nullptr, request);
}

TEST(QtFileDialog, IsASaveDialogWithTheFolderFilterNameAndOverwritePrompt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SaveDialogRequest request{"Save Statement APY Summary", folder.path(), "HTML Files|*.htm; *.html",
                              "Statement_APY_Summary.htm", true};
    const std::optional<QString> answer = withDialog(request, [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.windowTitle(), "Save Statement APY Summary");
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(dialog.nameFilters(), QStringList{"HTML Files (*.htm *.html)"});
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.selectedFiles().value(0), folder.filePath("Statement_APY_Summary.htm"));
        // accept is protected in QFileDialog but public in QDialog, hence the cast; being virtual,
        // it still runs the file dialog's version. The folder is new and empty, so no overwrite
        // question comes up.
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    EXPECT_EQ(answer, folder.filePath("Statement_APY_Summary.htm"));
}

TEST(QtFileDialog, CancelAnswersNothing) {
    QTemporaryDir folder;
    SaveDialogRequest request{QString(), folder.path(), "HTML Files|*.htm; *.html", "report.html", true};
    const std::optional<QString> answer = withDialog(request, [](QFileDialog& dialog) {
        // The request carries no title, and the dialog is expected to show this one.
        EXPECT_EQ(dialog.windowTitle(), "Save As");
        dialog.reject();
    });
    EXPECT_FALSE(answer.has_value());
}

}  // namespace
