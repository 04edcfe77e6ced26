/*
 * Converts a setting to the type its reader names, going through the text form wherever the held
 * type is a different one. The integer readers build on toReal(), so they share its treatment of
 * unreadable text.
 */
#include "foundation/settings/SettingsValue.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fennick::foundation {

namespace {

template <typename Integer>
Integer saturated(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Casting a double outside the integer's range is undefined, so it is clamped first: -3 as
    // unsigned gives 0.
    return static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace

bool SettingsValue::toBool() const {
    return toText() == u"true";
}

QString SettingsValue::toText() const {
    if (const auto* truth = std::get_if<bool>(&value_))
        return *truth ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value_))
        return QString::number(*number, 'f', QLocale::FloatingPointShortest);
    return std::get<QString>(value_);
}

double SettingsValue::toReal() const {
    // A held truth value is parsed as text too, so true reads as 0.
    const auto* held = std::get_if<double>(&value_);
    const double number = held ? *held : toText().toDouble();
    // The texts "inf" and "nan" do parse, and must not reach the clamp.
    return std::isfinite(number) ? number : 0;
}

int SettingsValue::toInt() const {
    return saturated<int>(toReal());
}

unsigned SettingsValue::toUInt() const {
    return saturated<unsigned>(toReal());
}

} // namespace fennick::foundation
