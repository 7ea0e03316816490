// A window of one known colour with a column of another colour one device pixel wide, for the
// screen pick's end-to-end test.
//   kromvi_pick_fixture X Y WIDTH HEIGHT FILL COLUMN_X COLUMN
// Position and sizes in device pixels (run it without any Qt scaling); colours as #RRGGBB;
// COLUMN_X counts from the window's left edge. Prints "shown" once the window is on the screen.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Fixture : public QWidget {
  public:
    Fixture(const QColor& fill, int columnX, const QColor& column)
        : fill_(fill), columnX_(columnX), column_(column) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setWindowTitle(QStringLiteral("Kromvi pick fixture"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), fill_);
        painter.fillRect(QRect(columnX_, 0, 1, height()), column_);
    }

  private:
    QColor fill_;
    int columnX_;
    QColor column_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 8) {
        std::fprintf(stderr, "usage: kromvi_pick_fixture X Y WIDTH HEIGHT FILL COLUMN_X COLUMN\n");
        return 2;
    }
    Fixture window(QColor(args[5]), args[6].toInt(), QColor(args[7]));
    window.setGeometry(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
    window.show();
    QTimer::singleShot(0, [] {
        std::puts("shown");
        std::fflush(stdout);
    });
    return app.exec();
}
