#pragma once

#include <QHash>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QString>

namespace kromvi {

// An icon drawn from the program's own PNG pictures, one file per size, each read only when a
// pixmap of about its size is first asked for, by the built-in PNG reader alone. Qt's own file
// icons read and decode every file when the icon is made, loading every image plugin on the way,
// all of it before the window can show.
class BundledIconEngine : public QIconEngine {
  public:
    // Files `<pathStem>-<size>.png` for each of `sizes` (ascending).
    BundledIconEngine(QString pathStem, QList<int> sizes);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override { return QStringLiteral("KromviBundledIconEngine"); }
    QIconEngine* clone() const override;

  private:
    // The smallest picture at least `side` pixels wide, else the largest.
    int FileSizeFor(int side) const;

    QString pathStem_;
    QList<int> sizes_;
    QHash<QString, QPixmap> cache_;
};

} // namespace kromvi
