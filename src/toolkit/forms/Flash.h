#pragma once

// The status line of a form or a screen, and the message that one screen hands to the next for its status line.

#include "display/elements/Group.h"
#include "toolkit/forms/TextLook.h"
#include "toolkit/symbols/Symbols.h"

#include <array>

namespace fennick::toolkit {

struct FlashMessage {
    /// Any other type is shown as a standard message.
    enum Type : unsigned { STANDARD_MESSAGE, SUCCESS_MESSAGE, ERROR_MESSAGE };

    Type type = STANDARD_MESSAGE;
    /// Translated.
    QString value;
};

class Flash : public display::HGroup {
public:
    Flash();

    /// A blank text clears the line.
    virtual void show(const FlashMessage& message);
    void standard(const QString& text = {}) { show({FlashMessage::STANDARD_MESSAGE, text}); }
    void success(const QString& text = {}) { show({FlashMessage::SUCCESS_MESSAGE, text}); }
    void error(const QString& text = {}) { show({FlashMessage::ERROR_MESSAGE, text}); }

    // For the messages to come. Unless set, the text is plain and black.
    void setDefaultStyle(const TextLook& look) { looks_[FlashMessage::STANDARD_MESSAGE] = look; }
    void setSuccessStyle(const TextLook& look) { looks_[FlashMessage::SUCCESS_MESSAGE] = look; }
    void setErrorStyle(const TextLook& look) { looks_[FlashMessage::ERROR_MESSAGE] = look; }

    [[nodiscard]] display::Label& label() const { return *label_; }

private:
    std::array<TextLook, 3> looks_;
    std::shared_ptr<display::Label> label_ = add<display::Label>();
};

/// With the pictogram of the message's type in front of the text.
class PictorialFlash : public Flash {
public:
    PictorialFlash();

    void show(const FlashMessage& message) override;

    [[nodiscard]] display::Image& image() const { return *image_; }
    void setImage(ImagePtr image);

private:
    ImagePtr image_ = addElementAt(make<display::Image>(), 0);
};

} // namespace fennick::toolkit
