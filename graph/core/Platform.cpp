#include "Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>

void RealPlatform::messageBox(QWidget* parent, const QString& text, Icon icon,
                              const QString& caption) {
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::None: qicon = QMessageBox::NoIcon; break;
    case Icon::Information: qicon = QMessageBox::Information; break;
    case Icon::Exclamation: qicon = QMessageBox::Warning; break;
    case Icon::Critical: qicon = QMessageBox::Critical; break;
    case Icon::Question: qicon = QMessageBox::Question; break;
    }
    QMessageBox box(qicon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QColor> RealPlatform::chooseColor(QWidget* parent, const QColor& current) {
    // Qt's own dialog everywhere: the native one a desktop may offer (GNOME's)
    // is beyond the program's translation. Its title comes from that translation.
    const QColor chosen = QColorDialog::getColor(current, parent, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void RealPlatform::clipboardClear() { QGuiApplication::clipboard()->clear(); }

void RealPlatform::clipboardSetImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

void RealPlatform::sleep(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void RealPlatform::processEvents() { QCoreApplication::processEvents(); }
