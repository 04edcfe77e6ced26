#pragma once

#include "driver/StageDriver.h"

namespace fennick::test {

/// Overwrites the form field that has the focus and those behind it, going on by the Enter key.
inline void overwriteFields(tools::StageDriver& driver, const QStringList& values) {
    for (const QString& value : values) {
        driver.pressKey(Qt::Key_A, Qt::ControlModifier);
        driver.pressKey(Qt::Key_Backspace);
        driver.type(value);
        driver.pressKey(Qt::Key_Return);
    }
}

} // namespace fennick::test
