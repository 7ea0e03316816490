#include "slider_acts.h"

#include "core/color_core.h"

#include <QScrollBar>

namespace kromvi {

SliderActs::SliderActs(ColorCore& core, std::initializer_list<QScrollBar*> sliders, QObject* parent)
    : QObject(parent), core_(core) {
    for (QScrollBar* slider : sliders) {
        connect(slider, &QScrollBar::sliderPressed, this, &SliderActs::Pressed);
        connect(slider, &QScrollBar::sliderReleased, this, &SliderActs::Released);
        // Comes before the value moves, for the keys, the wheel, the arrows and the page clicks
        // as for the drag.
        connect(slider, &QScrollBar::actionTriggered, this,
                [this, slider](int) { Stepped(slider); });
    }
}

void SliderActs::Pressed() {
    // A release that never came ended the last drag here.
    if (dragging_)
        core_.EndAct();
    dragging_ = true;
    core_.BeginAct(PaletteAct::ColorChange);
}

void SliderActs::Released() {
    if (!dragging_)
        return;
    dragging_ = false;
    core_.EndAct();
}

void SliderActs::Stepped(const QScrollBar* slider) {
    if (slider->isSliderDown() || dragging_ || stepping_)
        return;
    stepping_ = true;
    core_.BeginAct(PaletteAct::SliderStep);
    // The value moves and refreshes right after this signal; the act ends once the event that
    // made the step is over.
    QMetaObject::invokeMethod(this, &SliderActs::StepHandled, Qt::QueuedConnection);
}

void SliderActs::StepHandled() {
    stepping_ = false;
    core_.EndAct();
}

} // namespace kromvi
