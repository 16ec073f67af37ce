// Writes the program's icon for the desktop's icon theme: a scalable SVG and PNGs of the usual
// sizes, all drawn by the same code as the icon in the window's title bar.
#include "about/program_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        out.mkpath(folder);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        oq::paintProgramIcon(painter, QRectF(0, 0, size, size));
        painter.end();
        if (!image.save(out.filePath(folder + u'/' + name + QStringLiteral(".png")))) return 1;
    }

    out.mkpath(QStringLiteral("hicolor/scalable/apps"));
    QSvgGenerator svg;
    svg.setFileName(
        out.filePath(QStringLiteral("hicolor/scalable/apps/") + name + QStringLiteral(".svg")));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Orvelle Quindara"));
    QPainter painter(&svg);
    oq::paintProgramIcon(painter, QRectF(0, 0, 256, 256));
    return painter.end() ? 0 : 1;
}
