#pragma once
// The calendar image beside a date box: clicking it opens the date picker.
#include <QPixmap>

class QLabel;
class QWidget;

// A small wall calendar of size x size pixels: a red band over a white sheet ruled into days.
QPixmap calendarPicture(int size);

// The image "ImgCalendar_<index>", 240 x 240 twips at left, top (twips) in parent.
QLabel* addCalendarImage(QWidget* parent, int index, double left, double top);
