// Where the ADB detail window opens: centred over the window that opened it (the daily balance
// window's Print, the summary's Show Detail), kept on the screen.
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include "platform/AppPaths.h"
#include "statements/frmDisplayResultsStatement.h"
#include "statements/frmInterestReport.h"
#include "tests/statements/DailyWindowFixture.h"

namespace {

// Opens the detail window through its opener's own button, with the opener placed at chosen
// points, and compares the two window frames. openDetailFrom prepares and moves the opener,
// presses the button and hands back both frames; the test then checks size, screen bounds and
// position row by row. The detail's frame has to be read while that window is still open, so the
// reading is done from the event loop.
enum class Opener { DailyBalances, Summary };

struct Frames {
    QRect opener;
    QRect detail;
};

class DetailWindowPlace : public DailyWindow {
protected:
    void SetUp() override {
        DailyWindow::SetUp();
        const QString data = documentsFolder() + "/CorvaneWin21";
        ASSERT_TRUE(QDir().mkpath(data));
        ModMain().SessionState.gDataPath = data.toStdString();
    }

    // The opener shown with its frame's top-left corner at the point, then the detail opened
    // from its button; the two frames while the detail is shown.
    static Frames openDetailFrom(Opener opener, QPoint at) {
        QPushButton* button = nullptr;
        Form* form = nullptr;
        if (opener == Opener::DailyBalances) {
            openDaily({.days = 40, .ledger = true});
            fillPage({100, 250.25});
            form = &daily();
            button = d().cmdPrint;
        } else {
            // The summary enables its detail button only when daily data are reported as entered,
            // so the flag is set before the summary is shown.
            fakeDailyWindow().dataEntered = true;
            form = &frmDisplayResultsStatement();
            showAndActivate(*form);
            button = frmDisplayResultsStatement().ui().cmdDetail;
        }
        form->window()->move(at);
        processEvents();
        Frames frames;
        frames.opener = form->window()->frameGeometry();
        // Queued before the press, because the press does not return while the detail is open. The
        // shot runs during that wait, records the frame and unloads the detail, which lets the
        // press return. It writes to a local by reference, so it has to run before this function
        // ends.
        QTimer::singleShot(0, [&frames] {
            frames.detail = frmInterestReport().window()->frameGeometry();
            frmInterestReport().unload();
        });
        pressButton(button);
        return frames;
    }
};

TEST_F(DetailWindowPlace, OpensCentredOverItsOpenerAndStaysOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    enum class Expect { Centred, AtBottomRight, AtTopLeft };
    const struct {
        const char* name;
        Opener opener;
        QPoint at;
        Expect expect;
    } cases[] = {
        {"daily balance window", Opener::DailyBalances, area.topLeft() + QPoint(35, 40), Expect::Centred},
        {"summary", Opener::Summary, area.topLeft() + QPoint(5, 20), Expect::Centred},
        {"daily balance window past the bottom-right corner", Opener::DailyBalances,
         area.bottomRight() - QPoint(200, 150), Expect::AtBottomRight},
        {"summary past the top-left corner", Opener::Summary, area.topLeft() - QPoint(300, 200), Expect::AtTopLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetFormsForTests();
        const Frames f = openDetailFrom(c.opener, c.at);
        // A frame that was not recorded is still the default, empty rectangle and ends the test
        // here.
        ASSERT_FALSE(f.detail.isEmpty());
        EXPECT_TRUE(messages().empty()) << messages()[0].prompt;
        EXPECT_TRUE(area.contains(f.detail)) << "the detail window leaves the screen";
        // 11625 x 8220 twips, its frame included.
        EXPECT_EQ(f.detail.size(), QSize(775, 548));
        switch (c.expect) {
        case Expect::Centred: {
            // QRect::center works in whole pixels, so two sizes that differ by an odd number
            // cannot line up exactly; one pixel either way is accepted.
            const QPoint off = f.detail.center() - f.opener.center();
            EXPECT_LE(std::abs(off.x()), 1) << off.x();
            EXPECT_LE(std::abs(off.y()), 1) << off.y();
            break;
        }
        case Expect::AtBottomRight:
            EXPECT_EQ(f.detail.bottomRight(), area.bottomRight());
            break;
        case Expect::AtTopLeft:
            EXPECT_EQ(f.detail.topLeft(), area.topLeft());
            break;
        }
    }
}

}  // namespace
