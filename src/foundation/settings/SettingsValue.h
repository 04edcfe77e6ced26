#pragma once

// The value of a setting: a truth value, a number or a text. Numbers come back from the settings file as text, so
// every reader names the type it needs. Unlike QVariant, only "true" is true and numbers never get an exponent.

#include <QString>

#include <type_traits>
#include <variant>

namespace fennick::foundation {

class SettingsValue {
public:
    SettingsValue(bool value) : value_(value) {}
    SettingsValue(QString value) : value_(std::move(value)) {}
    SettingsValue(const char* value) : value_(QString::fromUtf8(value)) {}
    template <typename Number>
    requires std::is_arithmetic_v<Number> SettingsValue(Number value) : value_(static_cast<double>(value)) {}

    bool isBool() const { return std::holds_alternative<bool>(value_); }

    bool toBool() const;
    QString toText() const;
    /// A text that is no finite number reads as 0.
    double toReal() const;
    /// The fraction is cut off, and a number out of range gives the nearest one within it.
    int toInt() const;
    unsigned toUInt() const;

    template <typename T>
    T to() const {
        if constexpr (std::is_same_v<T, bool>)
            return toBool();
        else if constexpr (std::is_same_v<T, int>)
            return toInt();
        else if constexpr (std::is_same_v<T, unsigned>)
            return toUInt();
        else if constexpr (std::is_same_v<T, double>)
            return toReal();
        else
            return toText();
    }

    bool operator==(const SettingsValue&) const = default;

private:
    std::variant<bool, double, QString> value_;
};

} // namespace fennick::foundation
