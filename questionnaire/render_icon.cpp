// Draws a program's SVG icon as PNG images when the program is built, exactly as Qt draws it
// for a window at each size, so that the program shows the same icon without loading Qt's
// SVG support as it starts.
//   questionnaire_render_icon ICON.svg FOLDER SIZE...
// writes FOLDER/icon-SIZE.png, SIZE × SIZE pixels, for each size.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: questionnaire_render_icon ICON.svg FOLDER SIZE...\n");
        return 2;
    }
    // A build has no display to draw on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns at start where there is no runtime folder, as in a root shell; the tool keeps
    // nothing there, so a temporary one spares the build that warning.
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication application(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QIcon icon(svg);
    if (!folder.mkpath(QStringLiteral(".")))
        return std::fprintf(stderr, "questionnaire_render_icon: cannot make %s\n", argv[2]), 1;
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        if (image.size() != QSize(size, size)) {
            std::fprintf(stderr, "questionnaire_render_icon: cannot draw %s at %d pixels; drawing "
                                 "it needs Qt's SVG support (Debian's libqt6svg6)\n", argv[1], size);
            return 1;
        }
        const QString file = folder.filePath(QStringLiteral("icon-%1.png").arg(size));
        if (!image.save(file, "png")) {
            std::fprintf(stderr, "questionnaire_render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
