#pragma once

// The declarations of the style sheet. A selector is a kind of element ("Label"), a kind with a style name
// ("Label.sTextBold") or a style name of any kind (".center"). Elements on the stage follow every change.
//
//     StyleManager::instance().declaration("Label.sTextBold").set(Style::FONT_SIZE, 14).set(Style::FONT_FAMILY, ...);

#include "display/style/Style.h"
#include "platform/core/Task.h"

#include <QStringList>

#include <map>

namespace fennick::display {

class StyleManager;

class StyleDeclaration {
public:
    StyleDeclaration(StyleManager& manager, std::string kind, QString styleName);

    template <class T>
    [[nodiscard]] std::optional<T> get(const StyleKey<T>& key) const {
        return values_.get(key);
    }

    template <class T>
    StyleDeclaration& set(const StyleKey<T>& key, std::type_identity_t<T> value) {
        if (values_.set(key, std::move(value)))
            announce(key);
        return *this;
    }

    /// For a value that depends on the density or the theme: the function is asked at each reading.
    template <class T>
    StyleDeclaration& bind(const StyleKey<T>& key, std::type_identity_t<std::function<T()>> compute) {
        values_.bind(key, std::move(compute));
        announce(key);
        return *this;
    }

    [[nodiscard]] bool appliesTo(std::string_view kind, const QStringList& styleNames) const;

private:
    friend class StyleManager;

    void announce(const StyleKeyBase& key) const;

    StyleManager& manager_;
    std::string kind_;
    QString styleName_;
    StyleValues values_;
};

class StyleManager {
public:
    using Observer = Task<const StyleDeclaration&, const StyleKeyBase&>;

    static StyleManager& instance();

    /// Makes the declaration if there is none yet.
    StyleDeclaration& declaration(const QString& selector);

    /// What the declarations hold for an element of this kind with these style names, or null.
    [[nodiscard]] const std::any* find(std::string_view kind, const QStringList& styleNames,
                                       const StyleKeyBase& key) const;

    void observe(Observer observer);

private:
    friend class StyleDeclaration;

    [[nodiscard]] const std::any* findIn(std::string_view kind, const QString& styleName,
                                         const StyleKeyBase& key) const;

    /// By style name, which is empty for a bare kind.
    std::multimap<QString, StyleDeclaration> declarations_;
    std::vector<Observer> observers_;
};

} // namespace fennick::display
