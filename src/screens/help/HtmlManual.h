#pragma once

// Builds the manual's page from a template, a style sheet and its pictures. In the template, an element whose last
// attribute is a bare data-l10n has a text id for its text.

#include <QByteArrayList>
#include <QString>

namespace fennick::screens {

class HtmlTemplateReader {
public:
    explicit HtmlTemplateReader(const QByteArray& utf8) : html_(QString::fromUtf8(utf8)) {}

    /// Translates the marked elements. One without a text ends the pass.
    void setLocalization();
    [[nodiscard]] const QString& html() const { return html_; }

private:
    QString html_;
};

class HtmlManual {
public:
    static constexpr int MAX_IMAGES = 7;

    static const HtmlManual& instance();
    /// The pictures are PNG files, which the template names "image1.png" and so on.
    static void instantiate(QByteArray htmlTemplate, QByteArray css, const QByteArrayList& images);

    /// The page in the current language, with the style sheet and the pictures inside it.
    [[nodiscard]] QString createTranslatedHtml() const;

private:
    QByteArray template_;
    QByteArray css_;
    QByteArrayList imagesAsBase64_;
};

struct FennickManual {
    /// Hands Fennick's template, style sheet and pictures to the HtmlManual.
    static void embedAndInstantiate();
};

} // namespace fennick::screens
