#include "png_file_plugin.h"

#include <QImageReader>

namespace kromvi {
namespace {

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);

// Set while the built-in reader runs for this plugin: asked again from inside it (a reader named
// the format "png"), the plugin declines, so that the built-in reader is the one that reads.
thread_local bool builtInReading = false;

class PngFileHandler : public QImageIOHandler {
  public:
    bool canRead() const override {
        if (!device() || device()->peek(Signature.size()) != Signature)
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage* image) override {
        QImageReader reader(device(), "png");
        reader.setAutoDetectImageFormat(false);
        builtInReading = true;
        const bool read = reader.read(image);
        builtInReading = false;
        return read;
    }
};

} // namespace

QImageIOPlugin::Capabilities PngFilePlugin::capabilities(QIODevice* device,
                                                         const QByteArray& format) const {
    // A file named .png that holds something else is left to Qt, which then asks every plugin;
    // so is writing.
    if (builtInReading || format.toLower() != "png" ||
        (device && (!device->isReadable() || device->peek(Signature.size()) != Signature)))
        return {};
    return CanRead;
}

QImageIOHandler* PngFilePlugin::create(QIODevice* device, const QByteArray& format) const {
    auto* handler = new PngFileHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}

} // namespace kromvi
