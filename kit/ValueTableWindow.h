#pragma once
// The table of values of a graph page's last limit: a small window of the
// page (it closes with it) that shows x and f(x) along the limit engine's
// sequences and the verdict under them, in type large enough for a
// projector, and follows each new verdict while it is open. It never takes
// the keyboard from the page: it opens without activating, and nothing in
// it takes the focus.

#include "kit/ValueTable.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QPushButton;
class QTextDocument;

namespace kit {

class ValueTableWindow final : public QWidget {
    Q_OBJECT

public:
    // A window of `page`, hidden until open(); `words` are the page's
    // result-label texts.
    ValueTableWindow(QWidget* page, values::PageWords words);
    ~ValueTableWindow() override;

    // Shows the window (in front, without taking the keyboard), or raises it.
    void open();

    // The page's last limit, decided from the result label `source`: shown
    // now if the window is open, and whenever it opens.
    void record(values::Limit limit, const QObject* source);
    // The page cleared the result label `source`: if the table came from it,
    // there is no limit to show any more.
    void forget(const QObject* source);
    // The page cleared all its results.
    void forgetAll();

    // What the window shows, for the tests: the texts and the page as plain text.
    const values::Table& table() const { return table_; }
    QString plainText() const;
    // The factor the table's text is drawn at (its page of text is laid out
    // at 10 points).
    double textScale() const { return scale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Sheet;
    void rebuild();
    // Moves the window as little as needed for all of it to be on the screen.
    void keepOnScreen();

    values::PageWords words_;
    values::Table table_;
    const QObject* source_ = nullptr;  // compared only, never followed
    bool hasSource_ = false;
    std::unique_ptr<QTextDocument> document_;
    double scale_ = 1.5;
    bool placed_ = false;
    Sheet* sheet_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The page of text a table is laid out in (HTML with the pages' stylesheet).
QString valueTableHtml(const values::Table& table);

}  // namespace kit
