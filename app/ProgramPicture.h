#pragma once
// The program's picture: the title screen's banner and the windows' icon.
#include <QIcon>
#include <QPixmap>

QPixmap programPicture(int size);
QIcon programIcon();
