#pragma once

// Tells which app and which build is running, and leads to the legal notice and the privacy policy.

#include "toolkit/frame/Screen.h"

namespace fennick::screens {

class Info : public toolkit::Screen {
public:
    static constexpr const char* FREE_EDITION = "FE";
    static constexpr const char* PREMIUM_EDITION = "PE";
    static constexpr const char* VERSION_DATE = "2026-12-26";

    [[nodiscard]] static QString editionAbbreviation();

    Info();

protected:
    void createContent() override;
    void onResize() override;

private:
    void createAboutBlock();

    std::shared_ptr<Group> aboutBlock_;
    std::shared_ptr<Group> aboutTexts_;
};

} // namespace fennick::screens
