// A bare Qt Widgets program: one window of the start-up window's size, nothing in it.
#include "Eerstebeeld.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget venster;
    venster.resize(508, 349);
    new Eerstebeeld(&venster);
    venster.show();
    return app.exec();
}
