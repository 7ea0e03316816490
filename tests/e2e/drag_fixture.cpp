// A window that drags, when the left button is pressed on it, what another program would: one file
// the way a file manager does (its address, and its path as text), a text, or a colour as colour
// choosers drag it (application/x-color, four 16-bit channels), for the end-to-end tests of drops.
//   kromvi_drag_fixture FILE X Y
//   kromvi_drag_fixture --text=TEXT X Y
//   kromvi_drag_fixture --color=RRRRGGGGBBBB X Y      (three 16-bit channels in hexadecimal)
// Shows a 100 x 100 window at X, Y; prints "shown" once it is on the screen, then "dropped" when
// the target took the drop and "refused" when it did not.

#include <QApplication>
#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource : public QWidget {
  public:
    explicit DragSource(const QString& what) : what_(what) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setWindowTitle(QStringLiteral("Kromvi drag fixture"));
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        auto* drag = new QDrag(this);
        drag->setMimeData(Data());
        std::puts(drag->exec(Qt::CopyAction) == Qt::CopyAction ? "dropped" : "refused");
        std::fflush(stdout);
    }

  private:
    QMimeData* Data() const {
        auto* data = new QMimeData;
        const QString text = QStringLiteral("--text=");
        const QString color = QStringLiteral("--color=");
        if (what_.startsWith(text)) {
            data->setText(what_.mid(text.size()));
        } else if (what_.startsWith(color)) {
            const QString hex = what_.mid(color.size());
            const auto channel = [&](int i) { return hex.mid(4 * i, 4).toUShort(nullptr, 16); };
            data->setColorData(QColor::fromRgba64(channel(0), channel(1), channel(2)));
        } else {
            data->setUrls({QUrl::fromLocalFile(what_)});
            data->setText(what_);
        }
        return data;
    }

    QString what_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr,
                     "usage: kromvi_drag_fixture FILE|--text=TEXT|--color=RRRRGGGGBBBB X Y\n");
        return 2;
    }
    DragSource window(args[1]);
    window.setGeometry(args[2].toInt(), args[3].toInt(), 100, 100);
    window.show();
    QTimer::singleShot(0, [] {
        std::puts("shown");
        std::fflush(stdout);
    });
    return app.exec();
}
