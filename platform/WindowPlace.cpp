#include "platform/WindowPlace.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMargins>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>

QPoint keptOnScreen(QPoint at, QSize window, const QRect& area) {
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - window.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - window.height())));
    return at;
}

QPoint centredOver(const QRect& owner, QSize window, const QRect& area) {
    return keptOnScreen(owner.center() - QPoint(window.width() / 2, window.height() / 2), window, area);
}

namespace {

// The frame around the window: its own where the platform knows it (some know it as soon as the
// window exists, others once the window manager has framed it), else that of another visible
// window of ours, else none.
QMargins frameMargins(QWidget* window, bool* ownFrame = nullptr) {
    window->winId();
    const auto marginsOf = [](const QWidget* w) {
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    const QMargins own = marginsOf(window);
    if (ownFrame) *ownFrame = !own.isNull();
    if (!own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible()) continue;
        const QMargins frame = marginsOf(other);
        if (!frame.isNull()) return frame;
    }
    return own;
}

}  // namespace

QSize outerSize(QWidget* window) {
    const QMargins frame = frameMargins(window);
    return window->size().grownBy(frame);
}

void moveFrameTo(QWidget* window, QPoint at) {
    bool ownFrame = false;
    const QMargins frame = frameMargins(window, &ownFrame);
    // A window whose frame is not known yet is placed by its inside.
    if (!ownFrame) at += QPoint(frame.left(), frame.top());
    window->move(at);
}

void centreOverWindow(QWidget* window, QWidget* owner) {
    if (!window || !owner) return;
    QScreen* screen = owner->screen();
    if (!screen) return;
    moveFrameTo(window, centredOver(owner->frameGeometry(), outerSize(window), screen->availableGeometry()));
}

int titleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Room for the window's icon and close box at either end, each about a line high, and their
    // spacing.
    return metrics.horizontalAdvance(title) + 3 * metrics.height();
}
