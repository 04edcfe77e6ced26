/*
 * Holds one declaration per selector and finds an element's value by trying the matching
 * declarations from the most to the least specific. A changed declaration reports itself to the
 * manager's observers.
 */
#include "display/style/StyleManager.h"

#include "platform/core/ProcessWide.h"

namespace fennick::display {

StyleDeclaration::StyleDeclaration(StyleManager& manager, std::string kind, QString styleName)
    : manager_(manager), kind_(std::move(kind)), styleName_(std::move(styleName)) {}

// An empty part matches anything: ".center" applies to every kind that carries that style name,
// "Label" to labels of any style name.
bool StyleDeclaration::appliesTo(std::string_view kind, const QStringList& styleNames) const {
    return (kind_.empty() || kind_ == kind) && (styleName_.isEmpty() || styleNames.contains(styleName_));
}

// Goes through a copy, since an observer may call observe(), which changes the list.
void StyleDeclaration::announce(const StyleKeyBase& key) const {
    for (const auto& observer : std::vector(manager_.observers_))
        observer(*this, key);
}

StyleManager& StyleManager::instance() {
    return processWide<StyleManager>();
}

// "Label.sTextBold" splits into "Label" and "sTextBold"; "Label" leaves the style name empty,
// ".center" the kind. The returned reference stays valid as more declarations are added, because a
// multimap doesn't move its entries.
StyleDeclaration& StyleManager::declaration(const QString& selector) {
    const std::string kind = selector.section(u'.', 0, 0).toStdString();
    const QString styleName = selector.section(u'.', 1);
    for (auto [each, end] = declarations_.equal_range(styleName); each != end; ++each) {
        if (each->second.kind_ == kind)
            return each->second;
    }
    return declarations_.emplace(styleName, StyleDeclaration(*this, kind, styleName))->second;
}

// For a Label with the names a and b, the order is Label.b, .b, Label.a, .a, Label. A declaration
// that lacks the key doesn't end the search.
const std::any* StyleManager::find(std::string_view kind, const QStringList& styleNames,
                                   const StyleKeyBase& key) const {
    for (auto name = styleNames.crbegin(); name != styleNames.crend(); ++name) {
        for (const std::string_view selectorKind : {kind, std::string_view()}) {
            if (const std::any* value = findIn(selectorKind, *name, key))
                return value;
        }
    }
    return kind.empty() ? nullptr : findIn(kind, {}, key);
}

const std::any* StyleManager::findIn(std::string_view kind, const QString& styleName, const StyleKeyBase& key) const {
    for (auto [each, end] = declarations_.equal_range(styleName); each != end; ++each) {
        if (each->second.kind_ == kind)
            return each->second.values_.find(key);
    }
    return nullptr;
}

// Observers that have become empty are dropped at this point, so they don't pile up.
void StyleManager::observe(Observer observer) {
    std::erase_if(observers_, [](const Observer& each) { return !each; });
    observers_.push_back(std::move(observer));
}

} // namespace fennick::display
