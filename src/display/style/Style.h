#pragma once

// Styles: typed values that an element takes from itself, else from its style names (the last name first), else from
// its kind, and, if the style inherits, else from its parent. Any library may declare further keys.

#include "display/layout/Geometry.h"
#include "foundation/appearance/RGBColor.h"

#include <QString>

#include <any>
#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

namespace fennick::display {

enum class Inherits { NO, YES };

/// Two keys are the same only if they are the same constant.
struct StyleKeyBase {
    constexpr explicit StyleKeyBase(std::string_view styleName, Inherits inheriting = Inherits::NO)
        : name(styleName), inherits(inheriting == Inherits::YES) {}
    StyleKeyBase(const StyleKeyBase&) = delete;
    StyleKeyBase& operator=(const StyleKeyBase&) = delete;

    std::string_view name;
    bool inherits;
};

template <class T>
struct StyleKey : StyleKeyBase {
    using StyleKeyBase::StyleKeyBase;
};

namespace Style {
inline constexpr StyleKey<Rgb> COLOR{"color", Inherits::YES};
inline constexpr StyleKey<QString> FONT_FAMILY{"fontFamily", Inherits::YES};
inline constexpr StyleKey<double> FONT_SIZE{"fontSize", Inherits::YES};
inline constexpr StyleKey<HorizontalAlign> TEXT_ALIGN{"textAlign", Inherits::YES};
inline constexpr StyleKey<VerticalAlign> VERTICAL_ALIGN{"verticalAlign"};
/// How far a label's first baseline lies below its top, as a share of the font size. 0.95 unless set.
inline constexpr StyleKey<double> FIRST_BASELINE{"firstBaseline"};
inline constexpr StyleKey<Rgb> BACKGROUND_COLOR{"backgroundColor"};
inline constexpr StyleKey<double> BACKGROUND_ALPHA{"backgroundAlpha"};
/// Multiplies the opacity of a disabled element; 0.5 unless set.
inline constexpr StyleKey<double> DISABLED_ALPHA{"disabledAlpha"};
} // namespace Style

/// Which styles of an element have changed: one, or possibly all.
struct StyleChange {
    const StyleKeyBase* key = nullptr;

    template <class... Keys>
    [[nodiscard]] bool affects(const Keys&... keys) const {
        return !key || ((key == &keys) || ...);
    }
};

/// The values that one element or one declaration holds.
class StyleValues {
public:
    template <class T>
    [[nodiscard]] std::optional<T> get(const StyleKey<T>& key) const {
        return unwrap<T>(find(key));
    }

    /// Returns whether anything changed.
    template <class T>
    bool set(const StyleKey<T>& key, T value) {
        if constexpr (std::equality_comparable<T>) {
            if (const T* old = std::any_cast<T>(find(key)); old && *old == value)
                return false;
        }
        store(key, std::move(value));
        return true;
    }

    /// Stores a function that is asked for the value at each reading.
    template <class T>
    void bind(const StyleKey<T>& key, std::function<T()> compute) {
        store(key, Computed<T>{std::move(compute)});
    }

    bool clear(const StyleKeyBase& key);

    [[nodiscard]] const std::any* find(const StyleKeyBase& key) const;

    template <class T>
    static std::optional<T> unwrap(const std::any* stored) {
        if (const auto* value = std::any_cast<T>(stored))
            return *value;
        if (const auto* computed = std::any_cast<Computed<T>>(stored))
            return computed->compute();
        return std::nullopt;
    }

private:
    template <class T>
    struct Computed {
        std::function<T()> compute;
    };

    void store(const StyleKeyBase& key, std::any value);

    std::vector<std::pair<const StyleKeyBase*, std::any>> values_;
};

} // namespace fennick::display
