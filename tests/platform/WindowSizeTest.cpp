#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <QWindow>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "tests/platform/TinyForm.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// The tiny form with controls that follow its size, as a report window has them: a page that
// grows and a button below it; of the tiny form's controls, the label lies below the page's bottom
// edge and the buttons beside the page.
class GrowingForm : public TinyForm {
public:
    explicit GrowingForm(bool resizable) : TinyForm("frmGrowing"), resizable_(resizable) {}
    QPointer<QTextBrowser> page;
    QPointer<QPushButton> below;

protected:
    void createControls(TinyControls& ui, QMainWindow* window, QWidget* client) override {
        TinyForm::createControls(ui, window, client);
        page = addControl<QTextBrowser>(client, "page", 4000, 120, 300, 1800);
        Form::growWithWindow(page);
        below = addControl<QPushButton>(client, "cmdBelow", 4000, 2400, 300, 300);
        if (resizable_) setResizable(true);
    }

private:
    bool resizable_;
};

class WindowSize : public testing::Test {
protected:
    void TearDown() override {
        resetFormsForTests();
        processEvents();
    }
};

// What a window manager is told: the size range the user may give the window, and its buttons.
struct Hints {
    QSize minimum, maximum;
    bool maximiseButton = false, minimiseButton = false, closeButton = false;
};

Hints hintsOf(QMainWindow* window) {
    QWindow* handle = window->windowHandle();
    if (!handle) return {};
    const Qt::WindowFlags flags = handle->flags();
    return {handle->minimumSize(), handle->maximumSize(), bool(flags & Qt::WindowMaximizeButtonHint),
            bool(flags & Qt::WindowMinimizeButtonHint), bool(flags & Qt::WindowCloseButtonHint)};
}

TEST_F(WindowSize, AWindowKeepsItsDesignSizeAndHasNoMaximiseButton) {
    TinyForm form;
    showAndActivate(form);
    QMainWindow* window = form.window();
    const QSize design = window->size();
    EXPECT_EQ(form.client()->size(), QSize(twipsToPixels(4500), twipsToPixels(3000)));

    const Hints hints = hintsOf(window);
    EXPECT_EQ(hints.minimum, design);
    EXPECT_EQ(hints.maximum, design);
    EXPECT_FALSE(hints.maximiseButton);
    EXPECT_TRUE(hints.minimiseButton);
    EXPECT_TRUE(hints.closeButton);
    window->resize(design + QSize(200, 100));
    EXPECT_EQ(window->size(), design);

    // Code still sizes it, and the user cannot change the new size either.
    form.resizeWindow(design - QSize(40, 30));
    EXPECT_EQ(window->size(), design - QSize(40, 30));
    EXPECT_EQ(hintsOf(window).maximum, design - QSize(40, 30));

    // A new load starts fixed again.
    form.unload();
    showAndActivate(form);
    EXPECT_EQ(hintsOf(form.window()).maximum, design);
}

TEST_F(WindowSize, AResizableWindowGrowsButShrinksOnlyByCode) {
    GrowingForm form(true);
    showAndActivate(form);
    QMainWindow* window = form.window();
    const QSize design = window->size();
    const Hints hints = hintsOf(window);
    EXPECT_TRUE(hints.maximiseButton);
    EXPECT_EQ(hints.minimum, design);
    EXPECT_GT(hints.maximum.width(), design.width() + 1000);

    window->resize(design + QSize(150, 90));
    EXPECT_EQ(window->size(), design + QSize(150, 90));
    window->resize(design - QSize(50, 50));
    EXPECT_EQ(window->size(), design);
    form.resizeWindow(design - QSize(50, 50));
    EXPECT_EQ(window->size(), design - QSize(50, 50));
}

TEST_F(WindowSize, TheGrowingControlTakesTheRoomAndTheControlsBelowItMoveDown) {
    GrowingForm form(true);
    showAndActivate(form);
    const QRect page = form.page->geometry(), below = form.below->geometry();
    const QRect label = form.ui().lblTarget->geometry(), go = form.ui().cmdGo->geometry();

    form.window()->resize(form.window()->size() + QSize(120, 80));
    processEvents();
    EXPECT_EQ(form.page->geometry(), QRect(page.topLeft(), page.size() + QSize(120, 80)));
    EXPECT_EQ(form.below->geometry(), below.translated(0, 80));
    EXPECT_EQ(form.ui().lblTarget->geometry(), label.translated(0, 80));
    EXPECT_EQ(form.ui().cmdGo->geometry(), go);  // beside the page: it stays

    form.resizeWindow(form.window()->size() - QSize(120, 80));
    processEvents();
    EXPECT_EQ(form.page->geometry(), page);
    EXPECT_EQ(form.below->geometry(), below);
}

}  // namespace
