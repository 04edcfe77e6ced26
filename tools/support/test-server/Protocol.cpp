#include "test-server/Protocol.h"

#include <algorithm>

namespace fennick::test_server {

QString Form::text(const QString& name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? QString() : field->second;
}

Payload& Payload::add(const QString& key, const QString& value) {
    lines_ += key + suffix_ + u':' + value + u'\n';
    return *this;
}

Payload& Payload::beginRecord(std::size_t index) {
    suffix_ = u'[' + QString::number(index) + u']';
    return *this;
}

Page addPaging(Payload& payload, const Form& form, std::size_t total, std::size_t ownPosition) {
    const std::size_t perPage = std::max(form.number("results_per_page"), 1U);
    const auto pageOf = [&](std::size_t position) { return position == 0 ? 1 : (position - 1) / perPage + 1; };
    const std::size_t asked = form.number("page");
    const std::size_t begin = (std::min(asked == 0 ? pageOf(ownPosition) : asked, pageOf(total)) - 1) * perPage;

    payload.add("first_result", total == 0 ? 0 : static_cast<qint64>(begin) + 1)
        .add("current_result", static_cast<qint64>(ownPosition))
        .add("total_results", static_cast<qint64>(total));
    return {.begin = begin, .end = std::min(begin + perPage, total)};
}

} // namespace fennick::test_server
