#include "pick_loupe.h"

#include "loupe_placement.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace kromvi {
namespace {

// The window's edge around the picture, in device pixels.
constexpr int Edge = 2;
// Pixels off every screen.
const QColor OffScreen(128, 128, 128);

QScreen* ScreenAt(QPoint native) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (NativeScreenRect(*screen).contains(native))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

PickLoupe::PickLoupe(int radius) : radius_(radius) {
    setObjectName(QStringLiteral("frmPickMagnifier"));
    setWindowTitle(QStringLiteral("Kromvi magnifier"));
    // Above every window, with no frame, never active, and out of the window manager's hands, so
    // that it goes exactly where it is put.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setAccessibleName(QStringLiteral("Magnifier"));
}

void PickLoupe::Show(const QImage& around, int areaHalf, QPoint pointer) {
    around_ = around;
    areaHalf_ = areaHalf;
    QScreen* screen = ScreenAt(pointer);
    const qreal ratio = screen->devicePixelRatio();
    const int device = (2 * radius_ + 1) * Zoom + 2 * Edge;
    const int logical = static_cast<int>(std::ceil(device / ratio));
    // The window's real size on the device: whole logical pixels, a little larger.
    const int onDevice = static_cast<int>(std::ceil(logical * ratio));
    native_ = PlaceLoupe(NativeScreenRect(*screen), pointer, QSize(onDevice, onDevice), Clear);
    setFixedSize(logical, logical);
    // Rounded down: a window to the pointer's right could only come closer by less than a
    // logical pixel, and the distance kept is far larger.
    move(NativeToLogical(*screen, native_.topLeft()));
    if (windowHandle() && windowHandle()->screen() != screen)
        windowHandle()->setScreen(screen);
    if (!isVisible())
        show();
    update();
}

QImage PickLoupe::Picture() const {
    const int side = 2 * radius_ + 1;
    const int device = side * Zoom + 2 * Edge;
    QImage picture(device, device, QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::WindowText));
    QPainter painter(&picture);
    painter.fillRect(QRect(Edge, Edge, side * Zoom, side * Zoom), OffScreen);
    if (around_.width() == side && around_.height() == side) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = around_.pixel(x, y);
                if (qAlpha(pixel) != 0)
                    painter.fillRect(Edge + x * Zoom, Edge + y * Zoom, Zoom, Zoom, QColor(pixel));
            }
        }
    }
    // The frame lies on the pixels just outside the square, a dark line outside a light one, so
    // that it shows on any colour and covers nothing that is sampled.
    const int first = Edge + (radius_ - areaHalf_) * Zoom;
    const int across = (2 * areaHalf_ + 1) * Zoom;
    painter.setPen(Qt::NoPen);
    const auto frame = [&](int out, const QColor& color) {
        const QRect r(first - out, first - out, across + 2 * out, across + 2 * out);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
    };
    frame(1, Qt::white);
    frame(2, Qt::black);
    return picture;
}

void PickLoupe::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    QImage picture = Picture();
    // One pixel of the picture on one device pixel, whatever the scale.
    picture.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPoint(0, 0), picture);
}

} // namespace kromvi
