#pragma once

#include <QLabel>

namespace kromvi {

// A label that works as a link: underlined in the link colour, the pointing hand over it, and
// activated by a click, or by Space or Enter when it has the keyboard focus.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void activated();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kromvi
