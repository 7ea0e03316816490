#pragma once

#include <QImageIOPlugin>

namespace kromvi {

// Reads a PNG file named without its format (":/pictures/frame.png") with Qt's built-in PNG reader
// alone. Without it, Qt's image reader asks every image format plugin whether it reads the file
// before it tries its own PNG reader, and so loads them all and the libraries behind them (SVG,
// JPEG, ...) the first time any PNG is read, the style's own pictures included. A plugin that
// claims the suffix is asked first, and alone; this one hands the file to the built-in reader.
// Built into the program (see PngFilePluginImported in application.cpp).
class PngFilePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "png_file_plugin.json")

  public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override;
};

} // namespace kromvi
