#pragma once

#include <QPalette>

namespace kromvi {

// The colours a dark desktop theme gives Qt (the gtk3 platform theme with a dark GTK theme), for
// tests that look at a window in the dark theme on a platform that has no theme of its own.
inline QPalette DarkThemePalette() {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QRgb rgb) {
        p.setColor(QPalette::Active, role, QColor(rgb));
        p.setColor(QPalette::Inactive, role, QColor(rgb));
    };
    set(QPalette::WindowText, 0xf0f0f0);
    set(QPalette::Button, 0x323232);
    set(QPalette::Light, 0x4b4b4b);
    set(QPalette::Midlight, 0x2a2a2a);
    set(QPalette::Dark, 0x212121);
    set(QPalette::Mid, 0x262626);
    set(QPalette::Text, 0xf0f0f0);
    set(QPalette::BrightText, 0x4b4b4b);
    set(QPalette::ButtonText, 0xf0f0f0);
    set(QPalette::Base, 0x242424);
    set(QPalette::Window, 0x323232);
    set(QPalette::Shadow, 0x191919);
    set(QPalette::Highlight, 0x308cc6);
    set(QPalette::HighlightedText, 0xf0f0f0);
    set(QPalette::Link, 0x308cc6);
    set(QPalette::LinkVisited, 0xff00ff);
    set(QPalette::AlternateBase, 0x2b2b2b);
    set(QPalette::PlaceholderText, 0xf0f0f0);
    return p;
}

} // namespace kromvi
