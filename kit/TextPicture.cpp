#include "kit/TextPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QUrl>

namespace kit {

QString pageStyleSheet() {
    QFile file(QStringLiteral(":/style/pages.css"));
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
        const QString html =
            file.open(QIODevice::ReadOnly)
                ? QString::fromUtf8(file.readAll())
                : QStringLiteral("<p align=\"center\" style=\"font-size:48pt; color:#808080\"><br><br><br>%1</p>")
                      .arg(missing_.toHtmlEscaped());
        document_ = textPage(html, designSize_.width(), resource_);
    }
    return *document_;
}

void TextPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(width()) / designSize_.width(), double(height()) / designSize_.height());
    painter.setClipRect(QRect(QPoint(0, 0), designSize_));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(QPointF(0, 0), QSizeF(designSize_));
    document().documentLayout()->draw(&painter, context);
}

}  // namespace kit
