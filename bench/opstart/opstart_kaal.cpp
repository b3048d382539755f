// A bare Qt Widgets program: one window of the start-up window's size, nothing in it. With a
// scale as its argument (the one the program chose for this screen), that window times the scale
// and the application's letters grown with it, as the program does.
#include "Eerstebeeld.h"

#include <QApplication>
#include <QFont>
#include <algorithm>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const double schaal = argc > 1 ? std::max(0.25, std::atof(argv[1])) : 1.0;
    QFont letters = QApplication::font();
    if (letters.pointSizeF() > 0)
        letters.setPointSizeF(letters.pointSizeF() * schaal);
    QApplication::setFont(letters);
    QWidget venster;
    venster.resize(QSize(508, 349) * schaal);
    new Eerstebeeld(&venster);
    venster.show();
    return app.exec();
}
