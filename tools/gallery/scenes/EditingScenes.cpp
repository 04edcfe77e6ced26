// The text controls at rest and with the Qt editor over them: the text must not jump when the editing begins.

#include "display/controls/Scroller.h"
#include "display/text/TextInput.h"
#include "foundation/appearance/Dimensions.h"
#include "gallery/Scene.h"

namespace fennick::gallery {

namespace {

using namespace display;

const Scene editing("editing", [](Studio& studio) {
    const auto scroller = studio.addPage()->add<Scroller>(make<VGroup>());
    scroller->setFullWidth();
    scroller->setHeight(dp(180));

    Group& form = scroller->viewport();
    const std::vector<std::pair<QString, std::shared_ptr<TextControl>>> fields{
        {"line", form.add<TextInput>()}, {"password", form.add<TextInput>()}, {"area", form.add<TextArea>()}};
    for (const auto& [name, field] : fields) {
        field->setWidth(dp(280));
        field->setText(name == u"area" ? "Well played! Shall we try again, with all three jokers?" : "Jacqueline");
        field->setDisplayAsPassword(name == u"password");
    }
    form.add<Group>()->setHeight(dp(120));
    studio.shoot("editing-none");

    for (const auto& [name, field] : fields) {
        studio.tap(field);
        studio.shoot("editing-" + name);
    }
});

} // namespace

} // namespace fennick::gallery
