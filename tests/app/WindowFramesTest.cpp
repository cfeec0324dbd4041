// The frames of the small modal windows: a message box, the date picker and the About box have a
// title and a close box, no minimise or maximise button. Under X11 the window manager is also
// told so by the window type and the frame hints (tests/app/x11_run.sh runs these there).
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/frmAbout.h"
#include "platform/ControlEvents.h"
#include "platform/QtMessageService.h"
#include "shared/frmCalendar.h"
#include "tests/app/AppFixture.h"
#include "tests/support/qt_window_helpers.h"

namespace {

struct Frame {
    QString title;
    Qt::WindowFlags flags;
    QSize minimum, maximum, size;
    // X11 only: the window type the window manager reads, and the functions and decorations of
    // the frame hints.
    QString windowType;
    unsigned functions = 0, decorations = 0;
};

// Bits of the frame hints.
constexpr unsigned kHintFunctions = 0x1, kHintDecorations = 0x2;
constexpr unsigned kFunctionMinimise = 0x8, kFunctionMaximise = 0x10, kFunctionClose = 0x20;
constexpr unsigned kDecorationTitle = 0x8, kDecorationMinimise = 0x20, kDecorationMaximise = 0x40;

QString xprop(WId id, const char* property) {
    QProcess run;
    run.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QString::fromLatin1(property)});
    if (!run.waitForFinished(5000)) return QString();
    return QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed();
}

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

Frame frameOf(QWidget* window) {
    Frame f;
    QWindow* handle = window->windowHandle();
    f.title = window->windowTitle();
    f.flags = handle ? handle->flags() : window->windowFlags();
    f.minimum = window->minimumSize();
    f.maximum = window->maximumSize();
    f.size = window->size();
    if (onX11()) {
        f.windowType = xprop(window->winId(), "_NET_WM_WINDOW_TYPE");
        // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, input, status"
        const QStringList hints = xprop(window->winId(), "_MOTIF_WM_HINTS").section('=', 1).split(',');
        if (hints.size() >= 3) {
            const unsigned flags = hints[0].trimmed().toUInt(nullptr, 16);
            // A part the flags leave out is the window manager's default: everything.
            f.functions = flags & kHintFunctions ? hints[1].trimmed().toUInt(nullptr, 16) : ~0u;
            f.decorations = flags & kHintDecorations ? hints[2].trimmed().toUInt(nullptr, 16) : ~0u;
        } else {
            f.functions = f.decorations = ~0u;
        }
    }
    return f;
}

// Takes the frame of the window once it is shown modal and active, then closes it.
void whileShown(std::function<QWidget*()> shown, std::function<void()> close, Frame& frame) {
    QTimer::singleShot(0, [shown, close, &frame] {
        if (QWidget* window = shown()) {
            EXPECT_TRUE(waitForActiveWindow(window));
            frame = frameOf(window);
        } else {
            ADD_FAILURE() << "the window is not shown";
        }
        close();
    });
}

class WindowFrames : public AppFrame {};

Frame messageBoxFrame() {
    Frame frame;
    whileShown([] { return QApplication::activeModalWidget(); },
               [] { qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->done(0); }, frame);
    QtMessageService().show("Please enter a valid Disclosed APY value", Msg::Exclamation, "Key Entry Error");
    return frame;
}

Frame datePickerFrame(const QString& caption = QString()) {
    Frame frame;
    whileShown([] { return frmCalendar().window(); }, [] { frmCalendar().unload(); }, frame);
    DayNumber date = dateFromYmd(2024, 6, 15);
    frmCalendar().GetDate(date, caption);
    return frame;
}

Frame aboutBoxFrame() {
    Frame frame;
    whileShown([] { return frmAbout().window(); }, [] { pressButton(frmAbout().ui().cmdOK); }, frame);
    frmAbout().showModal();
    return frame;
}

TEST_F(WindowFrames, SmallModalWindowsHaveATitleAndACloseBoxOnly) {
    struct Case {
        const char* name;
        std::function<Frame()> open;
        bool fixedSize;
    } cases[] = {
        {"message box", [] { return messageBoxFrame(); }, false},
        {"date picker", [] { return datePickerFrame(); }, true},
        {"About box", [] { return aboutBoxFrame(); }, true},
    };
    if (onX11() && QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "xprop is not installed";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Frame f = c.open();
        EXPECT_EQ(f.flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(f.flags & Qt::WindowTitleHint);
        EXPECT_TRUE(f.flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(f.flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f.flags & Qt::WindowMaximizeButtonHint);
        if (c.fixedSize) {
            EXPECT_EQ(f.minimum, f.size);
            EXPECT_EQ(f.maximum, f.size);
        }
        if (!onX11()) continue;
        // A window manager that draws its whole button layout for a dialog draws none for a
        // toolbar window: the type comes first.
        EXPECT_TRUE(f.windowType.startsWith("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_TOOLBAR"))
            << f.windowType.toStdString();
        EXPECT_EQ(f.functions & (kFunctionMinimise | kFunctionMaximise | kFunctionClose), kFunctionClose);
        EXPECT_EQ(f.decorations & (kDecorationMinimise | kDecorationMaximise | kDecorationTitle), kDecorationTitle);
    }
}

TEST_F(WindowFrames, TheDatePickerIsWideEnoughForItsWholeTitle) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const struct {
        const char* name;
        QString caption;
        QString shown;
    } cases[] = {
        {"its own title", QString(), QStringLiteral("Double click for Date")},
        {"a caller's longer title", QStringLiteral("Double click for the Start Date of the Period"),
         QStringLiteral("Double click for the Start Date of the Period")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetFormsForTests();
        const Frame f = datePickerFrame(c.caption);
        EXPECT_EQ(f.title, c.shown);
        // The title and a close box of a line's height, at least; never narrower than its design.
        EXPECT_GE(f.size.width(), metrics.horizontalAdvance(c.shown) + metrics.height());
        EXPECT_GE(f.size.width(), 212);
        EXPECT_EQ(f.minimum, f.size);
        EXPECT_EQ(f.maximum, f.size);
    }
}

}  // namespace
