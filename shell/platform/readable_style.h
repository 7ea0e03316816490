#pragma once

#include <QProxyStyle>

namespace kromvi {

// The desktop's style, with the marks that tell a control's state drawn so that they stand out
// from what surrounds them by at least 3 to 1 in every theme: the option buttons' circles (a dark
// theme draws them a shade off the window), the scroll bars' handles (a shade off their trough)
// and the focus frames, in two tones that show on any colour, also on push buttons and scroll bars
// (where the desktop's style shows the focus by a faint outline or not at all). Disabled controls
// keep the desktop's look: no one must read their state.
class ReadableStyle : public QProxyStyle {
    Q_OBJECT

  public:
    using QProxyStyle::QProxyStyle;

    // The application's style from now on, over the style it had.
    static void Install();

    // A tone of `foreground` on the way from `background`, the nearest to the background that
    // still stands at least `ratio` to 1 against it (the foreground itself if none does).
    static QColor Tone(const QColor& background, const QColor& foreground, double ratio);

    // The theme's colours, with the selection's pair (Highlight and HighlightedText) made to
    // read as text: the selection a shade darker or lighter where its text stands below 4.5 to 1.
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

  private:
    // Black round white, or `outer` round the other of the two.
    static void DrawFocusFrame(const QStyleOption* option, QPainter* painter,
                               const QColor& outer = Qt::black);
};

} // namespace kromvi
