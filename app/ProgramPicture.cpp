#include "app/ProgramPicture.h"

// The pictures are ready-made images: drawing them at start-up would slow the title screen.
static void initPictures() { Q_INIT_RESOURCE(app); }

QPixmap programPicture(int size) {
    initPictures();
    const QPixmap banner(":/app/banner.png");
    return banner.width() == size ? banner : banner.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QIcon programIcon() {
    initPictures();
    QIcon icon;
    icon.addFile(":/app/icon16.png");
    icon.addFile(":/app/icon48.png");
    icon.addFile(":/app/banner.png");
    return icon;
}
