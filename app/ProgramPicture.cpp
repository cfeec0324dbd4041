#include "app/ProgramPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

// The banner: a percentage sign over a rising yield line.
QPixmap programPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    fill.setColorAt(1, QColor(0x0b, 0x2a, 0x55));
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), size / 8.0, size / 8.0);
    p.setPen(QPen(QColor(0xf2, 0xc1, 0x4e), size / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF line[] = {{size * 0.15, size * 0.80}, {size * 0.38, size * 0.62}, {size * 0.58, size * 0.68},
                            {size * 0.85, size * 0.35}};
    p.drawPolyline(line, 4);
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(size * 2 / 5);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, size * 0.05, size, size * 0.55), Qt::AlignCenter, "%");
    return picture;
}


QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(programPicture(size));
    return icon;
}
