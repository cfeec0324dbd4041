/*
 * Paints the calendar picture and puts it on a label.
 */
#include "shared/CalendarImage.h"

#include <QLabel>
#include <QPainter>

#include "platform/Controls.h"
#include "platform/Twips.h"

QPixmap calendarPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Kept short on the right and at the bottom because drawRect paints its outline at left +
    // width and top + height, here the last pixel.
    const QRect sheet(0, 1, size - 1, size - 2);
    p.fillRect(sheet, Qt::white);
    p.fillRect(QRect(0, 1, size - 1, size / 4), QColor(192, 0, 0));
    p.setPen(QColor(128, 128, 128));
    for (int i = 1; i < 4; ++i) {
        // At 16 pixels the columns fall at x = 3, 7 and 11 and the rows at y = 7, 9 and 11.
        const int x = i * (size - 1) / 4;
        p.drawLine(x, size / 4 + 1, x, size - 2);
        const int y = size / 4 + 1 + i * (size - size / 4 - 3) / 4;
        p.drawLine(0, y, size - 1, y);
    }
    p.setPen(Qt::black);
    p.drawRect(sheet);
    return picture;
}

QLabel* addCalendarImage(QWidget* parent, int index, double left, double top) {
    auto* image = addControl<QLabel>(parent, QStringLiteral("ImgCalendar_%1").arg(index), left, top, 240, 240);
    image->setPixmap(calendarPicture(twipsToPixels(240)));
    image->setCursor(Qt::PointingHandCursor);
    return image;
}
