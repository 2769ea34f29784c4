#pragma once
// The platform services the pages call: message boxes, the colour dialog, the
// clipboard and the clock that animations run on. Pages reach them only
// through this interface so that tests can answer a message box, pick a
// colour or run an animation at once on a clock of their own; the program
// uses RealPlatform.

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// A one-shot alarm: set() arms it to ring once after a number of
// milliseconds (0: as soon as the event loop is free), from the event loop,
// never inside the call that sets it; setting it again re-arms it; cancel()
// disarms it, and so does destroying it.
class Alarm {
public:
    virtual ~Alarm() = default;
    virtual void set(int milliseconds, std::function<void()> ring) = 0;
    virtual void cancel() = 0;
    virtual bool armed() const = 0;
};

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

    // The clock of the animations: the time in milliseconds since some start,
    // and a new alarm.
    virtual std::int64_t now() const = 0;
    virtual std::unique_ptr<Alarm> alarm() = 0;
};

// The real services: QMessageBox, QColorDialog, QGuiApplication::clipboard(),
// a monotonic clock and single-shot QTimers.
class RealPlatform final : public Platform {
public:
    RealPlatform();
    void messageBox(QWidget* parent, const QString& text, Icon icon,
                    const QString& caption) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) override;
    void clipboardClear() override;
    void clipboardSetImage(const QImage& image) override;
    std::int64_t now() const override;
    std::unique_ptr<Alarm> alarm() override;

private:
    std::int64_t start_;
};
