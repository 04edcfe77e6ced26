#pragma once

// The two small displays that stand beside tables: a named value, and a message in a box.

#include "display/elements/Group.h"
#include "display/elements/Label.h"
#include "foundation/appearance/BaseColors.h"

namespace fennick::toolkit {

/// "Total points:" on the left, and the value on the right.
class IdentifierAndValue : public display::HGroup {
public:
    IdentifierAndValue();

    /// Takes an id, written textId("...").
    void setIdentifier(const QString& id, Rgb color = foundation::BaseColors::BLACK,
                       const QString& styleName = "mTextNormal");
    /// Shows the text as it is.
    void setValue(const QString& text, Rgb color = foundation::BaseColors::BLACK,
                  const QString& styleName = "mTextMedium");

    [[nodiscard]] display::Label& identifier() const { return *identifier_; }
    [[nodiscard]] display::Label& value() const { return *value_; }

private:
    std::shared_ptr<display::Label> identifier_ = add<display::Label>();
    std::shared_ptr<display::Label> value_ = add<display::Label>();
};

class BorderedMessage : public display::Group {
public:
    BorderedMessage();

    /// The row that holds the label.
    [[nodiscard]] Group& content() const { return *content_; }
    [[nodiscard]] display::Label& label() const { return *label_; }

private:
    std::shared_ptr<Group> content_;
    std::shared_ptr<display::Label> label_;
};

} // namespace fennick::toolkit
