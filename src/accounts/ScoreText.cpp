/*
 * Turns a score into one line of comma-separated text and back, with ScoreBlock::visit() setting
 * which fields take part and in what order. The text carries no field names, so writing and
 * reading agree only while both walk the same visit order.
 */
#include "accounts/ScoreText.h"

#include "accounts/routes/ScoreBlock.h"
#include "foundation/DateTime.h"

#include <QStringList>

#include <variant>

namespace fennick::accounts {

using foundation::DateTime;

namespace {

constexpr QChar FIELD_SEPARATOR = u',';

// Visitors receive fields by reference, so the reference and const go before the type is compared.
template <class Field>
constexpr bool IS_MONTH = std::is_same_v<std::remove_cvref_t<Field>, QDateTime>;

} // namespace

QString textOf(const Score& score) {
    QStringList fields;
    ScoreBlock::visit(score, [&fields](const QString&, const auto& field) {
        if constexpr (IS_MONTH<decltype(field)>)
            fields << DateTime::convertDateToDbString(field);
        else
            fields << QString::number(field);
    });
    return fields.join(FIELD_SEPARATOR);
}

bool sameFigures(const Score& one, const Score& other) {
    using Field = std::variant<std::uint32_t, QDateTime>;
    const auto fieldsOf = [](const Score& score) {
        std::vector<Field> fields;
        ScoreBlock::visit(score, [&fields](const QString&, const auto& field) { fields.emplace_back(field); });
        return fields;
    };
    return one.type() == other.type() && fieldsOf(one) == fieldsOf(other);
}

std::optional<Score> scoreOf(const QString& text, ScoreType type) {
    const QStringList fields = text.split(FIELD_SEPARATOR);
    Score score(type);
    qsizetype next = 0;
    bool valid = true;
    ScoreBlock::visit(score, [&](const QString&, auto& field) {
        // Past the end this yields an empty string while next still advances, so a text of 3
        // fields for a score of 5 ends with next at 5 and is refused below.
        const QString value = fields.value(next++);
        if constexpr (IS_MONTH<decltype(field)>) {
            field = DateTime::convertDbStringToDate(value);
        } else {
            // toUInt() also returns 0 on failure; only the flag tells that from a stored 0.
            bool isNumber = false;
            field = value.toUInt(&isNumber);
            valid = valid && isNumber;
        }
    });
    return valid && next == fields.size() ? std::optional(score) : std::nullopt;
}

} // namespace fennick::accounts
