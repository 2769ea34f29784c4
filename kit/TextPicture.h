#pragma once
// The program's pages of text (the reference viewers' pages, the lessons'
// pictures): HTML from the resources laid out at a design size in one font
// with one stylesheet (:/style/pages.css), and painted on white scaled to the
// widget, so that the text is rasterised at its final size and stays sharp.

#include <QSize>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <memory>

namespace kit {

// The stylesheet every page of text shares.
QString pageStyleSheet();

// A page laid out as every picture of text is: DejaVu Sans 10 pt, margin 8,
// the shared stylesheet, `width` pixels wide. `resource` (":/…/NN.html")
// resolves the page's relative links.
std::unique_ptr<QTextDocument> textPage(const QString& html, qreal width, const QString& resource = {});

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSize designSize_;
    QString missing_;
    mutable std::unique_ptr<QTextDocument> document_;
};

}  // namespace kit
