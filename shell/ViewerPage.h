#pragma once
// One page picture of a viewer: an HTML page from the resources rendered on
// white at the widget's size, so it stays crisp at any screen scale.

#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <memory>

class ViewerPage final : public QWidget {
public:
    // `resource` is ":/viewers/<name>/NN.html"; `pageSize` the picture's
    // design size in pixels; `number` is shown when the page does not exist.
    ViewerPage(QString resource, QSize pageSize, int number, QWidget* parent = nullptr);

    QSize sizeHint() const override { return pageSize_; }
    // The rendered document (loaded on first use).
    const QTextDocument& document() const;
    bool hasContent() const;   // the resource page exists

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSize pageSize_;
    int number_;
    mutable std::unique_ptr<QTextDocument> document_;
};
