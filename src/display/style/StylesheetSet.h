#pragma once

// Scales the font sizes of the style sheet, which are declared for 160 dpi, to the density of the screen.

#include "display/style/Style.h"

#include <optional>

namespace fennick::display {

class StyleManager;

/// One scaled style of one declaration. Make it only once the set has its style manager.
struct StylesheetProperty {
    StylesheetProperty(QString declarationSelector, const StyleKey<double>& style);

    QString selector;
    const StyleKey<double>* styleProp;
    /// What the declaration held when the property was made.
    std::optional<double> originValue;
};

class StylesheetSet {
public:
    /// Records the declared font sizes and scales them. Call it once, before the first view is built.
    static void adjustStylesheetProperties(StyleManager& manager);

    static void addProperty(StylesheetProperty property);
    static std::optional<double> getDeclarationStyle(const StylesheetProperty& property);

    // All of these start from the origin values, so scaling never compounds.
    static void adjustDeclarationStyle(const StylesheetProperty& property);
    static void adjustDeclarationStyles();
    static void resetDeclarationStyle(const StylesheetProperty& property);
    static void resetDeclarationStyles();
};

} // namespace fennick::display
