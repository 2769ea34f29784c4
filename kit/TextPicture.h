#pragma once
// The program's pages of text (the reference viewers' pages, the lessons'
// pictures): HTML from the resources laid out at a design size in one font
// with one stylesheet (:/style/pages.css), and painted on white scaled to the
// widget, so that the text is rasterised at its final size and stays sharp.

#include <QSize>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace kit {

// The stylesheet every page of text shares.
QString pageStyleSheet();

// A page laid out as every picture of text is: DejaVu Sans 10 pt, margin 8,
// the shared stylesheet, `width` pixels wide. `resource` (":/…/NN.html")
// resolves the page's relative links.
std::unique_ptr<QTextDocument> textPage(const QString& html, qreal width, const QString& resource = {});

// Pictures a page shows that the program makes as it runs, at the device
// pixel ratio of the screen: given a picture's source as the page names it
// (<img src="…">) and the ratio, the picture (its devicePixelRatio that
// ratio), or a null image to show the page's own.
using PictureSource = std::function<QImage(const QString& source, qreal ratio)>;

class TextPicture : public QWidget {
public:
    // `resource` is the page (":/…/NN.html"), `designSize` the picture's size
    // in pixels at the design scale; `missing` is shown, large and grey, when
    // the page does not exist.
    TextPicture(QString resource, QSize designSize, QString missing = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override { return designSize_; }
    QSize designSize() const { return designSize_; }
    // The laid-out page (read on first use).
    const QTextDocument& document() const;
    bool hasContent() const;

    // Where the page's pictures come from before its own: set before the
    // page is first read.
    void setPictureSource(PictureSource source) { pictures_ = std::move(source); }
    // Reads and lays the page out now (with its pictures), so that painting
    // it later makes nothing: a viewer calls it before it shows the page.
    void prepare() const;
    // While set, the page's sentence on how to go on (its paragraph of class
    // "seguinte") reads `html` instead; unset, the page's own. A lesson says
    // so during an animation, when the page's sentence does not apply.
    void setNextSentence(std::optional<QString> html);
    // The sentence the page gives for when it is shown a second time in a
    // row, once what its own sentence announced has happened: an HTML
    // comment "<!-- seguinte depois: … -->" in the page, or nothing.
    std::optional<QString> sentenceWhenShownAgain() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSize designSize_;
    QString missing_;
    PictureSource pictures_;
    std::optional<QString> nextSentence_;
    mutable std::unique_ptr<QTextDocument> document_;
};

}  // namespace kit
