/*
 * Builds one palette from a few base colours and sets it, with the Fusion style, on the whole
 * application and on tool tips. The bevel shades Light, Midlight, Mid and Dark are derived from
 * the button colour with lighter and darker, so they follow it if it changes.
 */
#include "components/widgets/dark_theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QToolTip>

namespace oq {

QColor midiAccent() {
    return QColor(0x3d, 0xa5, 0xff);
}

QColor waveAccent() {
    return QColor(0xff, 0xa8, 0x2e);
}

void applyDarkTheme(QApplication& application) {
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const QColor window(0x2a, 0x2b, 0x2f);
    const QColor base(0x1c, 0x1d, 0x20);
    const QColor button(0x3a, 0x3c, 0x42);
    const QColor text(0xf2, 0xf2, 0xf2);
    const QColor disabledText(0x80, 0x82, 0x88);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window.lighter(115));
    palette.setColor(QPalette::ToolTipBase, QColor(0x40, 0x42, 0x48));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x5a, 0x50));
    palette.setColor(QPalette::Light, button.lighter(150));
    palette.setColor(QPalette::Midlight, button.lighter(125));
    palette.setColor(QPalette::Mid, button.darker(130));
    palette.setColor(QPalette::Dark, button.darker(180));
    palette.setColor(QPalette::Shadow, QColor(0x08, 0x08, 0x0a));
    // The accent is darkened for selections so that the white highlighted text stays readable on
    // it; links use the undarkened accent.
    palette.setColor(QPalette::Highlight, midiAccent().darker(140));
    palette.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::Link, midiAccent());
    palette.setColor(QPalette::LinkVisited, midiAccent().lighter(130));
    // Only the Disabled group is overridden here, so active and inactive text keep the bright
    // colour. Disabled buttons take the window colour and look flat, and a disabled selection
    // falls back to the button colour.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, button);

    application.setPalette(palette);
    // Tool tips are given the same palette separately so that they share the dark look.
    QToolTip::setPalette(palette);
}

}  // namespace oq
