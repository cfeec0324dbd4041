// The reference for start-up time: a bare Qt window with a title and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Window");
    window.resize(480, 360);
    window.show();
    return app.exec();
}
