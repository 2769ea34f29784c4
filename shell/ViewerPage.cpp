/*
 * Renders one viewer page as HTML text. document() loads the text into a QTextDocument on first
 * use and caches it, laying it out at the design width. paintEvent draws the document through its
 * layout, scaled to the widget's current size. A resource that cannot be opened yields a grey
 * placeholder showing the page number.
 */
#include "shell/ViewerPage.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>

ViewerPage::ViewerPage(QString resource, QSize pageSize, int number, QWidget* parent)
    : QWidget(parent), resource_(std::move(resource)), pageSize_(pageSize), number_(number) {
    resize(pageSize_);
    // Opaque painting is declared because paintEvent fills the whole widget white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ViewerPage::hasContent() const { return QFile::exists(resource_); }

const QTextDocument& ViewerPage::document() const {
    if (!document_) {
        document_ = std::make_unique<QTextDocument>();
        document_->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        document_->setDocumentMargin(8);
        // Fixing the text width at the design width keeps line breaks the same at every widget
        // size.
        document_->setTextWidth(pageSize_.width());
        QFile file(resource_);
        if (file.open(QIODevice::ReadOnly)) {
            // For ":/viewers/sintaxe/04.html" the base becomes "qrc:/viewers/sintaxe/", so
            // relative images resolve in the page's own folder.
            document_->setBaseUrl(QUrl(QStringLiteral("qrc") + resource_.left(resource_.lastIndexOf('/') + 1)));
            document_->setHtml(QString::fromUtf8(file.readAll()));
        } else {
            // Page not written yet: show its number.
            document_->setHtml(QStringLiteral("<p align=\"center\" style=\"font-size:48pt; color:#808080\">"
                                              "<br><br><br>%1</p>").arg(number_));
        }
    }
    return *document_;
}

void ViewerPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Lay out at the design size, then scale to the widget: the text is
    // rasterised at the final size and stays sharp.
    painter.scale(double(width()) / pageSize_.width(), double(height()) / pageSize_.height());
    // The clip keeps any text that overflows the design height from spilling past the page.
    painter.setClipRect(QRect(QPoint(0, 0), pageSize_));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(QPointF(0, 0), QSizeF(pageSize_));
    document().documentLayout()->draw(&painter, context);
}
