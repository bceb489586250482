// PNG files read by Qt's own decoder without waking the image-format plugins. Qt lets a
// plugin claim a file's suffix before its own decoders, so when none claims "png" it loads
// every installed plugin (GIF, ICO, JPEG with libjpeg, SVG with Qt Svg) to ask each of them
// first; the style does so for the images it draws a window with. This plugin, linked into
// the programs, claims "png" and hands the file to Qt's built-in decoder.
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>

namespace questionnaire {

namespace {

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

// Asked for "png" with the detection of formats off, Qt still asks a plugin that claims it,
// and turns to its built-in decoder only when that plugin declines: the plugin declines
// while it hands a file on.
thread_local bool HandingOn = false;

bool IsPng(QIODevice *device)
{
    return device && device->peek(PngSignature.size()) == PngSignature;
}

class TPngHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!IsPng(device()))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage *image) override
    {
        QImageReader builtIn(device(), "png");
        builtIn.setAutoDetectImageFormat(false);
        HandingOn = true;
        const bool read = builtIn.read(image);
        HandingOn = false;
        return read;
    }
};

} // namespace

class TPngImagePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pngimages.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        if (!HandingOn && (format == "png" || (format.isEmpty() && IsPng(device))))
            return CanRead;
        return {};
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new TPngHandler;
        handler->setDevice(device);
        handler->setFormat(format.isEmpty() ? QByteArray("png") : format);
        return handler;
    }
};

} // namespace questionnaire

#include "pngimages.moc"
