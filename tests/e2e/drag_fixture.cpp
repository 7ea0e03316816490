// A window that drags one file the way a file manager does (its address, and its path as text)
// when the left button is pressed on it, for the end-to-end test of dropped files.
//   kromvi_drag_fixture FILE X Y
// Shows a 100 x 100 window at X, Y; prints "shown" once it is on the screen and "dropped" when
// the target took the drop.

#include <QApplication>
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
    explicit DragSource(const QString& path) : path_(path) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setWindowTitle(QStringLiteral("Kromvi drag fixture"));
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path_)});
        data->setText(path_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        if (drag->exec(Qt::CopyAction) == Qt::CopyAction) {
            std::puts("dropped");
            std::fflush(stdout);
        }
    }

  private:
    QString path_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: kromvi_drag_fixture FILE X Y\n");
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
