#include "contrast_window.h"

#include "contrast_pairs_view.h"
#include "contrast_row_view.h"
#include "core/color_core.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kromvi {

ContrastWindow::ContrastWindow(ColorCore& core, ContrastView* remembered)
    : PaletteFollowerWindow(core, QStringLiteral("frmContrast"),
                            QStringLiteral("Kromvi - Contrast")),
      remembered_(remembered), columns_(MeasureContrastColumns(font())) {
    // The views keep their own sizes; the window shows them whole where the screen has room and
    // scrolls them where it has not.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrContrast"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    // The rows and cells take the focus; the area only moves them into sight.
    scroll_->setFocusPolicy(Qt::NoFocus);
    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("picContrastBody"));
    auto* layout = new QVBoxLayout(body_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(0);
    auto* switches = new QHBoxLayout;
    switches->setContentsMargins(columns_.name.x(), 0, 0, fontMetrics().height() / 2);
    selectedSwitch_ = new QRadioButton(QStringLiteral("&Selected mark"), body_);
    selectedSwitch_->setObjectName(QStringLiteral("optContrastSelected"));
    allPairsSwitch_ = new QRadioButton(QStringLiteral("&All pairs"), body_);
    allPairsSwitch_->setObjectName(QStringLiteral("optContrastAllPairs"));
    auto* group = new QButtonGroup(this);
    group->addButton(selectedSwitch_);
    group->addButton(allPairsSwitch_);
    switches->addWidget(selectedSwitch_);
    switches->addWidget(allPairsSwitch_);
    switches->addStretch();
    layout->addLayout(switches);
    layout->addWidget(MakeSelectedMarkView());
    pairsView_ = new ContrastPairsView(body_);
    pairsView_->setObjectName(QStringLiteral("picContrastAllPairs"));
    layout->addWidget(pairsView_);
    scroll_->setWidget(body_);
    outer->addWidget(scroll_);

    ShowView(remembered_ ? *remembered_ : ContrastView::SelectedMark);
    connect(selectedSwitch_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ShowView(ContrastView::SelectedMark);
    });
    connect(allPairsSwitch_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ShowView(ContrastView::AllPairs);
    });
    Follow();
}

QWidget* ContrastWindow::MakeSelectedMarkView() {
    selectedView_ = new QWidget(body_);
    selectedView_->setObjectName(QStringLiteral("picContrastSelectedMark"));
    auto* layout = new QVBoxLayout(selectedView_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    heading_ = new QLabel(selectedView_);
    heading_->setObjectName(QStringLiteral("lblContrastMark"));
    heading_->setTextFormat(Qt::PlainText);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    heading_->setContentsMargins(columns_.name.x(), 0, 0, fontMetrics().height() / 2);
    // A name read from a file can be longer than a typed one: it is cut short on the screen
    // rather than widen the window.
    heading_->setFixedWidth(columns_.width);
    layout->addWidget(heading_);
    layout->addWidget(MakeColumnTitles());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i] = new ContrastRowView(columns_, selectedView_);
        rows_[i]->setObjectName(QStringLiteral("picContrastRow%1").arg(i + 1));
        layout->addWidget(rows_[i]);
    }
    return selectedView_;
}

void ContrastWindow::ShowView(ContrastView view) {
    view_ = view;
    if (remembered_)
        *remembered_ = view;
    const bool all = view == ContrastView::AllPairs;
    (all ? allPairsSwitch_ : selectedSwitch_)->setChecked(true);
    selectedView_->setVisible(!all);
    pairsView_->setVisible(all);
    FitScreen();
    // The views can be worked out from the end of the construction on.
    if (Following())
        Redraw();
}

namespace {

// What a window manager adds around a window, taken from a shown window that has its frame; none
// before any window has one.
QSize FrameExtra(const QWidget* self) {
    if (self->isVisible() && self->frameGeometry().size() != self->size())
        return self->frameGeometry().size() - self->size();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->frameGeometry().size() != w->size())
            return w->frameGeometry().size() - w->size();
    }
    return {};
}

} // namespace

void ContrastWindow::FitScreen() {
    body_->layout()->activate();
    const QSize wanted = body_->size();
    const QScreen* screen = this->screen();
    if (!screen) {
        setFixedSize(wanted);
        return;
    }
    const QRect room = screen->availableGeometry();
    const QSize limit = room.size() - FrameExtra(this);
    QSize size = wanted;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    // A scroll bar takes room from the other side, which can then call for its own bar.
    bool across = size.width() > limit.width();
    bool down = size.height() > limit.height();
    if (across)
        size.rheight() += bar;
    if (down)
        size.rwidth() += bar;
    if (!across && size.width() > limit.width()) {
        across = true;
        size.rheight() += bar;
    }
    if (!down && size.height() > limit.height()) {
        down = true;
        size.rwidth() += bar;
    }
    scroll_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    size = size.boundedTo(limit);
    setFixedSize(size);
    if (!isVisible())
        return;
    // A window grown by the switch stays on its screen.
    QRect frame = frameGeometry();
    frame.setSize(size + FrameExtra(this));
    const int dx =
        std::min(0, room.right() - frame.right()) + std::max(0, room.left() - frame.left());
    const int dy =
        std::min(0, room.bottom() - frame.bottom()) + std::max(0, room.top() - frame.top());
    if (dx != 0 || dy != 0)
        move(pos() + QPoint(dx, dy));
}

void ContrastWindow::showEvent(QShowEvent* event) {
    PaletteFollowerWindow::showEvent(event);
    // The screen and the window manager's frame are known once the window is shown.
    QTimer::singleShot(0, this, [this] { FitScreen(); });
}

QWidget* ContrastWindow::MakeColumnTitles() {
    auto* titles = new QWidget(selectedView_);
    titles->setObjectName(QStringLiteral("picContrastTitles"));
    const ContrastColumns& c = columns_;
    const int height = fontMetrics().height();
    titles->setFixedSize(c.width, height);
    const auto title = [&](int index, int left, int right, Qt::Alignment align) {
        auto* label = new QLabel(QLatin1String(ContrastColumnTitles[index]), titles);
        label->setObjectName(QStringLiteral("lblContrastTitle%1").arg(index + 1));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(align | Qt::AlignVCenter);
        label->setGeometry(left, 0, right - left + 1, height);
    };
    title(0, c.name.left(), c.name.right(), Qt::AlignLeft);
    title(1, c.samples[0].left(), c.samples[1].right(), Qt::AlignHCenter);
    title(2, c.samples[2].left(), c.samples[3].right(), Qt::AlignHCenter);
    title(3, c.ratio.left(), c.ratio.right(), Qt::AlignRight);
    for (std::size_t i = 0; i < c.results.size(); ++i)
        title(static_cast<int>(i) + 4, c.results[i].left(), c.results[i].right(), Qt::AlignHCenter);
    return titles;
}

void ContrastWindow::Redraw() {
    MarkNames names;
    for (int mark = 1; mark <= MarkCount; ++mark)
        names[mark] = core_.Name(mark);
    // Only the view shown is worked out; the other catches up when the switch shows it.
    if (view_ == ContrastView::AllPairs) {
        pairsView_->Show(MakeContrastPairs(core_.CurrentColors, names));
        return;
    }
    const ContrastTable table = MakeContrastTable(core_.CurrentColors, names, core_.SelectedMark);
    const QString heading = QString::fromStdString(table.heading);
    if (heading_->accessibleName() != heading) {
        heading_->setAccessibleName(heading);
        heading_->setText(heading_->fontMetrics().elidedText(heading, Qt::ElideRight,
                                                             heading_->contentsRect().width()));
    }
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->Show(table.rows[i], table.color);
}

} // namespace kromvi
