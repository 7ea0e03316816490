// Known colours for the click pick's end-to-end test: a window 400 x 200 device pixels, its left
// half a field of one colour with a column of another one device pixel wide at x 101, its right
// half a checkerboard of two colours, one pixel a square (the first colour where x + y is even,
// counted from the window's corner).
//   kromvi_click_pick_fixture X Y FIELD COLUMN FIRST SECOND [grab]
// Position in device pixels (run it without any Qt scaling); colours as #RRGGBB. With "grab" the
// window takes the pointer and the keyboard, as another program's pick or menu would. Prints
// "shown" (and "grabbed") once that is done.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

class Fixture : public QWidget {
  public:
    explicit Fixture(const QStringList& colours) {
        for (const QString& c : colours)
            colours_.append(QColor(c));
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setWindowTitle(QStringLiteral("Kromvi click pick fixture"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, 200, height()), colours_[0]);
        painter.fillRect(QRect(101, 0, 1, height()), colours_[1]);
        QImage board(200, height(), QImage::Format_RGB32);
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < 200; ++x)
                board.setPixel(x, y, colours_[(x + y) % 2 == 0 ? 2 : 3].rgb());
        painter.drawImage(200, 0, board);
    }

  private:
    QList<QColor> colours_;
};

void Say(const char* what) {
    std::puts(what);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7 && !(args.size() == 8 && args[7] == QLatin1String("grab"))) {
        std::fprintf(stderr,
                     "usage: kromvi_click_pick_fixture X Y FIELD COLUMN FIRST SECOND [grab]\n");
        return 2;
    }
    Fixture window(args.mid(3, 4));
    window.setGeometry(args[1].toInt(), args[2].toInt(), 400, 200);
    window.show();
    const bool grab = args.size() == 8;
    QTimer::singleShot(0, [] { Say("shown"); });
    // The window must be viewable for a grab: tried until the server grants it.
    QTimer retry;
    QObject::connect(&retry, &QTimer::timeout, [&] {
        QWindow* handle = window.windowHandle();
        if (handle->setMouseGrabEnabled(true) && handle->setKeyboardGrabEnabled(true)) {
            retry.stop();
            Say("grabbed");
        }
    });
    if (grab)
        retry.start(50);
    return app.exec();
}
