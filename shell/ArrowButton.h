#pragma once
// A square picture button showing an arrow, drawn at its size so that it is
// sharp at any scale; greyed when disabled.

#include <QAbstractButton>

class ArrowButton final : public QAbstractButton {
public:
    enum class Direction { Left, Right };
    explicit ArrowButton(Direction direction, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {29, 29}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
};
