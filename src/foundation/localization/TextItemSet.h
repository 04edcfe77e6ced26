#pragma once

// The catalogue of one language: its entries by id, and the lookup with plural choice and placeholders.

#include <QHash>
#include <QString>
#include <QStringList>

namespace fennick::foundation {

struct TextItem {
    QString identifier;
    QString translation;
    QString identifierPlural = {}; // empty for a text without a plural
    QString translationPlural = {};

    /// The singular for exactly "1" and for a text without a plural.
    const QString& determineTranslationDependingOn(const QString& firstParameter) const;
};

class TextItemSet {
public:
    /// Of two entries with one id, the first holds.
    void addItem(const TextItem& item);
    /// Null when there is no such entry.
    const TextItem* getItemByIdentifier(const QString& id) const;
    const QHash<QString, TextItem>& items() const { return items_; }

    QString translate(const QString& id, const QStringList& parameters = {}) const;

private:
    QHash<QString, TextItem> items_;
};

} // namespace fennick::foundation
