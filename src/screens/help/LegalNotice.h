#pragma once

// The provider information that the law requires of the maker, and a link to the maker's page in the app store.

#include "toolkit/frame/Screen.h"

namespace fennick::screens {

class LegalNotice : public toolkit::Screen {
public:
    LegalNotice();

protected:
    void createContent() override;
};

} // namespace fennick::screens
