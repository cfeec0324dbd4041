/*
 * Checks how clsFormCenter places and resizes a loaded form against the primary screen's available
 * area. Each test builds a SizedForm in twips, loads it, runs CenterForm, then reads the window's
 * geometry in pixels. Expected positions count from 0, not from the work area's own left and top
 * edges.
 */
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/Form.h"
#include "platform/Twips.h"
#include "shared/clsFormCenter.h"

namespace {
class SizedForm : public Form {
public:
    SizedForm(double widthTwips, double heightTwips, bool resizable = false)
        : Form("frmSized"), w_(widthTwips), h_(heightTwips), resizable_(resizable) {}

protected:
    void buildControls(QMainWindow*, QWidget*) override {
        setClientSizeTwips(w_, h_);
        setResizable(resizable_);
    }

private:
    double w_, h_;
    bool resizable_;
};

class FormCenter : public testing::Test {
protected:
    // Runs after the test body, when its local form has already been destroyed.
    void TearDown() override { resetFormsForTests(); }
    QRect workArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};
}  // namespace

TEST_F(FormCenter, CentresAWindowThatFits) {
    SizedForm form(3000, 1500);
    form.load();
    clsFormCenter center;
    center.CenterForm(form);
    const QRect frame = form.window()->frameGeometry();
    // One pixel of slack covers rounding: a 601-pixel gap halves to 300 in integer division, not
    // 300.5.
    EXPECT_NEAR(frame.left(), (workArea().width() - frame.width()) / 2, 1);
    EXPECT_NEAR(frame.top(), (workArea().height() - frame.height()) / 2, 1);
    EXPECT_EQ(center.WorkWidth(), workArea().width() * kTwipsPerPixel);
    EXPECT_EQ(center.WorkHeight(), workArea().height() * kTwipsPerPixel);
}

TEST_F(FormCenter, PutsAWindowLargerThanTheWorkAreaInTheCornerKeepingItsSize) {
    const QRect area = workArea();
    // Only the width is too large, by 200 pixels, yet both coordinates must come out as 0.
    SizedForm form(pixelsToTwips(area.width() + 200), 1500);
    form.load();
    const QSize before = form.window()->size();
    clsFormCenter center;
    center.CenterForm(form);
    EXPECT_EQ(form.window()->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(form.window()->size(), before);
}

TEST_F(FormCenter, ForceFitShrinksAWindowThatIsTooTall) {
    const QRect area = workArea();
    SizedForm form(3000, pixelsToTwips(area.height() + 300));
    form.load();
    clsFormCenter center;
    center.setForceFit(true);
    center.CenterForm(form);
    const QRect frame = form.window()->frameGeometry();
    EXPECT_EQ(frame.top(), 0);
    // Only the height was too large, so the horizontal position is still centred.
    EXPECT_NEAR(frame.left(), (area.width() - frame.width()) / 2, 1);
    EXPECT_EQ(frame.height(), area.height());
}

TEST_F(FormCenter, ForceFitShrinksWindowsTheUserCannotShrink) {
    const QRect area = workArea();
    for (const bool resizable : {false, true}) {
        SizedForm form(pixelsToTwips(area.width() + 100), pixelsToTwips(area.height() + 300), resizable);
        form.load();
        clsFormCenter center;
        center.setForceFit(true);
        center.CenterForm(form);
        QMainWindow* window = form.window();
        EXPECT_EQ(window->frameGeometry().size(), area.size()) << resizable;
        // The user may not make it larger than the work area again, unless it is resizable.
        window->resize(window->size() + QSize(50, 50));
        // After growing by 50 pixels each way, a fixed window must still equal the area and a
        // resizable one must not, so one comparison covers both passes.
        EXPECT_EQ(window->frameGeometry().size() == area.size(), !resizable) << resizable;
        resetFormsForTests();
    }
}
