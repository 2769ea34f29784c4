#pragma once
// The platform services the pages call: message boxes, the colour dialog, the
// clipboard, sleeping and the event pump. Pages reach them only through this
// interface so that tests can answer a message box, pick a colour or run an
// animation without sleeping; the program uses RealPlatform.

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

class QWidget;

class Platform {
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };

    virtual ~Platform() = default;

    // A modal box with an OK button only.
    virtual void messageBox(QWidget* parent, const QString& text, Icon icon,
                            const QString& caption) = 0;

    // The colour dialog: the chosen colour, or nothing when the user cancels.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) = 0;

    virtual void clipboardClear() = 0;
    virtual void clipboardSetImage(const QImage& image) = 0;

    // Pause the thread, then (separately) process pending window events once.
    virtual void sleep(int milliseconds) = 0;
    virtual void processEvents() = 0;
};

// The real services: QMessageBox, QColorDialog, QGuiApplication::clipboard(),
// QThread::msleep and QCoreApplication::processEvents.
class RealPlatform final : public Platform {
public:
    void messageBox(QWidget* parent, const QString& text, Icon icon,
                    const QString& caption) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) override;
    void clipboardClear() override;
    void clipboardSetImage(const QImage& image) override;
    void sleep(int milliseconds) override;
    void processEvents() override;
};
