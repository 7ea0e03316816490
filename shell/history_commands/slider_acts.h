#pragma once

#include <QObject>
#include <initializer_list>

class QScrollBar;

namespace kromvi {

class ColorCore;

// Marks the acts of the colour sliders. A drag from press to release is one colour change. An
// arrow, page or wheel step is a slider step, which the history joins with the steps that follow
// it quickly on the same mark; each ends once its event has been handled.
class SliderActs : public QObject {
    Q_OBJECT

  public:
    SliderActs(ColorCore& core, std::initializer_list<QScrollBar*> sliders, QObject* parent);

  private:
    void Pressed();
    void Released();
    void Stepped(const QScrollBar* slider);
    void StepHandled();

    ColorCore& core_;
    bool dragging_ = false;
    bool stepping_ = false;
};

} // namespace kromvi
