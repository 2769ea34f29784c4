/*
 * Turns an HTML page from the resources into a QTextDocument laid out at the widget's design
 * width, and paints it scaled to the widget's actual size. document() builds the document lazily,
 * and setNextSentence throws it away so the next paint rebuilds it. When a picture source is set,
 * pictures made for the screen's ratio are added as resources under the names the page uses, and
 * ExactPictures draws them on whole device pixels.
 */
#include "kit/TextPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextObjectInterface>
#include <QUrl>

namespace kit {

namespace {

// Draws the pictures of a page one device pixel for one: a picture made at
// the screen's ratio takes its device size over the ratio in the text, where
// Qt's own images are rounded to whole logical pixels (and so stretched by a
// fraction), and is drawn from a whole device pixel.
class ExactPictures final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        const QTextImageFormat image = format.toImageFormat();
        const QPixmap pm = pixmap(doc, image);
        // Size in logical pixels: a 24 x 24 device pixmap at ratio 1.5 gives 16 x 16, a picture
        // that is not found takes 16 x 16, and a width or height given on the image itself
        // overrides that side.
        QSizeF size = pm.isNull() ? QSizeF(16, 16) : pm.deviceIndependentSize();
        if (image.hasProperty(QTextFormat::ImageWidth)) size.setWidth(image.width());
        if (image.hasProperty(QTextFormat::ImageHeight)) size.setHeight(image.height());
        return size;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                    const QTextFormat& format) override {
        const QPixmap pm = pixmap(doc, format.toImageFormat());
        if (pm.isNull()) return;
        const QTransform toDevice = painter->deviceTransform();
        const QRect onDevice = toDevice.mapRect(rect).toRect();
        painter->save();
        // From here on, device pixels.
        painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
        const QSize wanted = onDevice.size();
        // Within one device pixel of the pixmap's own size, the pixmap is drawn unscaled from the
        // rounded top left; for example, a rect of 24 x 25 device pixels holding a 24 x 24 pixmap.
        // A larger mismatch stretches it over the rect.
        if (qAbs(wanted.width() - pm.width()) <= 1 && qAbs(wanted.height() - pm.height()) <= 1)
            painter->drawPixmap(QRect(onDevice.topLeft(), pm.size()), pm, pm.rect());
        else
            painter->drawPixmap(QRectF(onDevice), pm, QRectF(pm.rect()));
        painter->restore();
    }

private:
    static QPixmap pixmap(QTextDocument* doc, const QTextImageFormat& format) {
        QString name = format.name();
        // A resource path ":/a.png" is looked up as the URL "qrc:/a.png". A resource that is
        // neither a QImage nor a QPixmap yields a null pixmap, which drawObject skips.
        if (name.startsWith(QLatin1String(":/"))) name.prepend(QLatin1String("qrc"));
        const QVariant found = doc->resource(QTextDocument::ImageResource, QUrl(name));
        if (found.userType() == QMetaType::QImage) return QPixmap::fromImage(found.value<QImage>());
        return found.value<QPixmap>();
    }
};

}  // namespace

QString pageStyleSheet() {
    QFile file(QStringLiteral(":/style/pages.css"));
    // An unreadable stylesheet resource gives an empty sheet rather than an error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::unique_ptr<QTextDocument> textPage(const QString& html, qreal width, const QString& resource) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document->setDocumentMargin(8);
    document->setTextWidth(width);
    // The stylesheet must be in place before the page is read.
    document->setDefaultStyleSheet(pageStyleSheet());
    if (!resource.isEmpty())
        document->setBaseUrl(QUrl(QStringLiteral("qrc") + resource.left(resource.lastIndexOf('/') + 1)));
    document->setHtml(html);
    return document;
}

TextPicture::TextPicture(QString resource, QSize designSize, QString missing, QWidget* parent)
    : QWidget(parent), resource_(std::move(resource)), designSize_(designSize), missing_(std::move(missing)) {
    resize(designSize_);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TextPicture::hasContent() const { return QFile::exists(resource_); }

const QTextDocument& TextPicture::document() const {
    if (!document_) {
        QFile file(resource_);
        QString html =
            file.open(QIODevice::ReadOnly)
                ? QString::fromUtf8(file.readAll())
                : QStringLiteral("<p align=\"center\" style=\"font-size:48pt; color:#808080\"><br><br><br>%1</p>")
                      .arg(missing_.toHtmlEscaped());
        if (nextSentence_) {
            static const QRegularExpression next(QStringLiteral("<p class=\"seguinte\">.*?</p>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
            // Every paragraph of class seguinte is replaced; the lazy match ends each one at its
            // first closing tag.
            html.replace(next, QStringLiteral("<p class=\"seguinte\">%1</p>").arg(*nextSentence_));
        }
        document_ = textPage(html, designSize_.width(), resource_);
        if (pictures_) {
            document_->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                                         new ExactPictures(document_.get()));
            // Pictures made at the screen's ratio take the place of the page's
            // own, before the page is laid out.
            static const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
            // The scan runs over the page after the replacement. The resources go in before the
            // first layout because intrinsicSize sizes each image from them.
            for (auto it = image.globalMatch(html); it.hasNext();) {
                const QString source = it.next().captured(1);
                const QImage picture = pictures_(source, devicePixelRatioF());
                if (picture.isNull()) continue;
                // Under the name the document looks it up by: a resource
                // path (":/…") as a qrc URL, as Qt reads it; anything else
                // relative to the page.
                const QUrl name = source.startsWith(QLatin1String(":/")) ? QUrl(QStringLiteral("qrc") + source)
                                                                         : document_->baseUrl().resolved(QUrl(source));
                document_->addResource(QTextDocument::ImageResource, name, QPixmap::fromImage(picture));
            }
        }
    }
    return *document_;
}

// Calling size() forces the layout now rather than at the first paint.
void TextPicture::prepare() const { document().size(); }

std::optional<QString> TextPicture::sentenceWhenShownAgain() const {
    QFile file(resource_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The sentence is read from an HTML comment in the page, with surrounding spaces trimmed. An
    // unreadable file or a page without that comment gives nullopt, and the file is read again on
    // each call.
    static const QRegularExpression again(QStringLiteral("<!--\\s*seguinte depois:\\s*(.*?)\\s*-->"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = again.match(QString::fromUtf8(file.readAll()));
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1);
}

void TextPicture::setNextSentence(std::optional<QString> text) {
    // Setting the same text keeps the laid-out document.
    if (text == nextSentence_) return;
    nextSentence_ = std::move(text);
    document_.reset();  // laid out again when next painted
    update();
}

void TextPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Design coordinates are stretched to the widget: a design width of 600 shown 1200 wide is
    // scaled by 2, and anything past the design area is clipped.
    painter.scale(double(width()) / designSize_.width(), double(height()) / designSize_.height());
    painter.setClipRect(QRect(QPoint(0, 0), designSize_));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(QPointF(0, 0), QSizeF(designSize_));
    document().documentLayout()->draw(&painter, context);
}

}  // namespace kit

#include "TextPicture.moc"
