#pragma once

// The application object. Put one on a stage and the app starts.

#include "display/navigation/ViewNavigatorApplication.h"

namespace fennick::app {

class Main : public display::ViewNavigatorApplication {
protected:
    void initialize() override;
    void onAddedToStage() override;
};

} // namespace fennick::app
