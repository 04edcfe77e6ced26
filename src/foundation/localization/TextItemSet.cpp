/*
 * Stores the entries of a catalogue by id and turns an id with parameters into text: it finds the
 * entry, picks singular or plural by the first parameter, then fills the placeholders.
 */
#include "foundation/localization/TextItemSet.h"

namespace fennick::foundation {

namespace {

QString fillPlaceholders(QString text, const QStringList& parameters) {
    for (qsizetype index = 0; index < parameters.size(); ++index) {
        const QString placeholder = '{' + QString::number(index) + '}';
        const qsizetype position = text.indexOf(placeholder);
        // A gap in the numbers ends the filling: "{0} of {2}" with three parameters keeps its
        // "{2}".
        if (position < 0)
            break;
        text.replace(position, placeholder.size(), parameters[index]);
    }
    return text;
}

} // namespace

const QString& TextItem::determineTranslationDependingOn(const QString& firstParameter) const {
    // Compared as text, so "1.0" or "01" takes the plural.
    return translationPlural.isEmpty() || firstParameter == u"1" ? translation : translationPlural;
}

void TextItemSet::addItem(const TextItem& item) {
    // Checked because QHash::insert() would replace an entry that is already there.
    if (!items_.contains(item.identifier))
        items_.insert(item.identifier, item);
}

const TextItem* TextItemSet::getItemByIdentifier(const QString& id) const {
    const auto found = items_.constFind(id);
    // Points into the hash, so it holds only until the next addItem().
    return found == items_.constEnd() ? nullptr : &*found;
}

QString TextItemSet::translate(const QString& id, const QStringList& parameters) const {
    const TextItem* item = getItemByIdentifier(id);
    if (!item)
        return fillPlaceholders(id, parameters);
    // Without parameters there is no number to choose by: the singular is returned, with its
    // placeholders left as they stand.
    if (parameters.isEmpty())
        return item->translation;
    return fillPlaceholders(item->determineTranslationDependingOn(parameters.first()), parameters);
}

} // namespace fennick::foundation
