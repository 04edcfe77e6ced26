#pragma once

// Scales the font sizes of the style sheet, which are declared for 160 dpi, to the density of the screen.

#include <QString>

#include <optional>

namespace fennick::display {

class StyleManager;

/// The font size of one declaration, as it was before any scaling.
struct StylesheetProperty {
    QString selector;
    std::optional<double> originValue;
};

class StylesheetSet {
public:
    /// Records the declared sizes and scales them. Call it once, before the first view is built.
    static void adjustStylesheetProperties(StyleManager& manager);

    /// Both start from the recorded sizes, so scaling never compounds.
    static void adjustDeclarationStyles();
    static void resetDeclarationStyles();
};

} // namespace fennick::display
