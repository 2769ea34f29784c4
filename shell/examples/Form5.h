#pragma once
// The examples window: six example graphs for the page that opened it, each
// with a "Tranferir" button that hands the example to that page through the
// ExampleTarget interface (so this window never depends on the page classes).
// A page that is not open is loaded hidden and receives the example.

#include "graph/core/Platform.h"
#include "kit/Navigator.h"

#include <QWidget>

class QGroupBox;
class QPushButton;

class Form5 : public QWidget {
    Q_OBJECT
public:
    Form5(Navigator& nav, Platform& platform, QWidget* parent = nullptr);
    ~Form5() override;

private:
    QGroupBox* makeFrame(const char* name, bool finite);
    void Form_Load();

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Fechar_Click();

    void transferFinite(int index);    // into the point-limit page
    void transferInfinite(int index);  // into the infinite-limits page

    Navigator& nav_;
    Platform& platform_;
    QGroupBox* FrameFinitos = nullptr;
    QGroupBox* FrameInfinitos = nullptr;
    QPushButton* Fechar = nullptr;
};
