/*
 * Turns the manual's template into one page in three passes: the marked texts are translated, then
 * the style sheet is put in, then the pictures as base64 data. FennickManual reads the assets and
 * passes them to HtmlManual::instantiate, which keeps them in a single process-wide object. That
 * has to happen before a page is asked for. createTranslatedHtml leaves the stored template as it
 * is, so each call translates afresh.
 */
#include "screens/help/HtmlManual.h"

#include "foundation/localization/Localization.h"
#include "platform/Files.h"
#include "platform/core/ProcessWide.h"

namespace fennick::screens {

namespace {

constexpr QStringView L10N = u" data-l10n";
constexpr QStringView CAPITALS = uR"( class="capitals")";
constexpr QStringView REPLACE_WITH_CSS = uR"(<link rel="stylesheet" href="manual.css"/>)";

void replaceFirst(QString& text, QStringView before, const QString& after) {
    if (const auto position = text.indexOf(before); position >= 0)
        text.replace(position, before.size(), after);
}

QString imageName(int number) {
    return u"image%1.png"_qs.arg(number);
}

// A file that can't be read gives empty bytes. The list of pictures thus keeps its length, and the
// later ones keep their numbers.
QByteArray readAsset(const QString& path) {
    return platform::readFile(platform::installPath(path)).value_or(QByteArray());
}

} // namespace

void HtmlTemplateReader::setLocalization() {
    // A marker without a value is not XML, so the text is searched and not parsed.
    for (auto marker = html_.indexOf(L10N); marker >= 0; marker = html_.indexOf(L10N, marker)) {
        html_.remove(marker, L10N.size());
        const auto textStart = html_.indexOf(u'>', marker) + 1;
        const auto textEnd = html_.indexOf(u'<', marker);
        if (textStart == 0 || textEnd <= textStart)
            return;
        QString translation = u'>' + translate(html_.sliced(textStart, textEnd - textStart));
        // The web view makes capitals without regard to the language.
        if (QStringView(html_).first(marker).endsWith(CAPITALS))
            translation = inCapitals(translation);
        // The replaced range begins at the tag's closing bracket, which is why the translation
        // carries one in front. The search resumes behind the new text, so a translation is not
        // searched itself.
        html_.replace(marker, textEnd - marker, translation);
        marker += translation.size();
    }
}

const HtmlManual& HtmlManual::instance() {
    return processWide<HtmlManual>();
}

void HtmlManual::instantiate(QByteArray htmlTemplate, QByteArray css, const QByteArrayList& images) {
    // Starts from an empty object, because the loop below appends: a second call would otherwise
    // leave the earlier pictures in front.
    auto& manual = processWide<HtmlManual>() = {};
    manual.template_ = std::move(htmlTemplate);
    manual.css_ = std::move(css);
    for (const QByteArray& image : images)
        manual.imagesAsBase64_.append(image.toBase64());
}

QString HtmlManual::createTranslatedHtml() const {
    HtmlTemplateReader reader(template_);
    reader.setLocalization();

    QString html = reader.html();
    replaceFirst(html, REPLACE_WITH_CSS, "<style>" + css_ + "</style>");
    // Replaces one mention per picture, counting from 1. A name that the template lacks changes
    // nothing.
    for (int number = 1; const QByteArray& image : imagesAsBase64_)
        replaceFirst(html, QString("src=\"" + imageName(number++) + '"'), "src=\"data:image/png;base64," + image + '"');
    return html;
}

void FennickManual::embedAndInstantiate() {
    QByteArrayList images;
    for (int number = 1; number <= HtmlManual::MAX_IMAGES; ++number)
        images.append(readAsset("assets/img/manual/" + imageName(number)));
    HtmlManual::instantiate(readAsset("assets/manual/manual.html"), readAsset("assets/manual/manual.css"), images);
}

} // namespace fennick::screens
