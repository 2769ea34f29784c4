/*
 * Builds the four viewer windows from a table of rows. The constructor takes the row for the id,
 * makes one kit::TextPicture per page, lays out the close button, arrows and page counter under
 * the pictures, wires the clicks and keys, and calls Form_Load to size and place the window on
 * page 1. PáginaActual holds the page shown. SetaD_Click, SetaE_Click and showPage each hide that
 * picture, show another, and keep the arrows' enabled state and Label2 in step.
 */
#include "shell/ViewerWindow.h"

#include "app/WindowId.h"
#include "shell/ArrowButton.h"
#include "graph/core/Layout.h"
#include "kit/StepKeys.h"
#include "kit/TextPicture.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

// The fields follow ViewerRow's order: caption blanks, page count, window and page sizes in layout
// units, then the two tooltip flags.
const std::array<ViewerRow, 4> viewers = {{
    {WindowId::Form3, "SINTAXE", 0, "sintaxe", 4, 7260, 11310, 7035, 9735, true, true},
    {WindowId::Form4, "FUNÇÕES DEFINIDAS", 0, "funcoes", 23, 7245, 10965, 7035, 9735, true, true},
    {WindowId::Form6, "INSTRUÇÕES", 35, "instrucoes", 24, 9200, 11115, 8835, 9375, true, false},
    {WindowId::Form11, "COMENTÁRIOS", 0, "comentarios", 23, 9200, 11115, 8835, 9375, false, false},
}};

QLabel* redLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

} // namespace

const ViewerRow* viewerRow(WindowId id) {
    for (const ViewerRow& row : viewers)
        if (row.id == id) return &row;
    return nullptr;
}

ViewerWindow::ViewerWindow(WindowId id, kit::Navigator& nav, Platform&, kit::PictureSource pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      row_(*viewerRow(id)), nav_(nav) {
    // For Form6 this gives "INSTRUÇÕES" followed by 35 blanks.
    setWindowTitle(QString::fromUtf8(row_.caption) + QString(row_.captionBlanks, QChar(' ')));

    const QSize pageSize = twipsSize(row_.pageWidth, row_.pageHeight);
    // The unused slot 0 lets Image1[i] hold page i.
    Image1.push_back(nullptr);
    for (int i = 1; i <= row_.pages; ++i) {
        // Numbers are zero-padded to two digits: page 4 reads 04.html.
        const QString resource =
            QStringLiteral(":/viewers/%1/%2.html").arg(QString::fromUtf8(row_.folder)).arg(i, 2, 10, QChar('0'));
        auto* page = new kit::TextPicture(resource, pageSize, QString::number(i), this);
        page->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        page->setPictureSource(pictures);
        Image1.push_back(page);
    }

    // The row under the pictures: "Fechar" at the left, then the arrows and
    // "Página n de  N"; the reminder under it.
    const int rowTop = twips(120) + pageSize.height() + 8;
    const int arrow = twips(435);

    Command1 = new QPushButton(QStringLiteral("Fechar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(60), rowTop + 2, 75, arrow - 4);

    SetaE = new ArrowButton(ArrowButton::Direction::Left, this);
    SetaE->setObjectName(QStringLiteral("SetaE"));
    SetaD = new ArrowButton(ArrowButton::Direction::Right, this);
    SetaD->setObjectName(QStringLiteral("SetaD"));
    // The pair of arrows starts one arrow width plus 40 pixels left of the page's middle.
    const int arrowsLeft = twips(60) + pageSize.width() / 2 - arrow - 40;
    SetaE->setGeometry(arrowsLeft, rowTop, arrow, arrow);
    SetaD->setGeometry(arrowsLeft + arrow + 6, rowTop, arrow, arrow);

    Label1 = redLabel(QStringLiteral("Página"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = redLabel(QStringLiteral("1"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = redLabel(QStringLiteral("de  %1").arg(row_.pages), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont rowFont(QStringLiteral("MS Sans Serif"));
    rowFont.setPointSizeF(9.75);
    rowFont.setBold(true);
    for (QLabel* label : {Label1, Label2, Label3}) {
        label->setFont(rowFont);
        label->adjustSize();
    }
    int x = arrowsLeft + 2 * arrow + 20;
    // The labels are centred vertically on the arrows' height.
    const int labelTop = rowTop + (arrow - Label1->height()) / 2;
    Label1->move(x, labelTop);
    x += Label1->width() + 4;
    // Label2 is wide enough for two digits, so a page number such as 23 fits without moving
    // Label3.
    Label2->setGeometry(x, labelTop, Label2->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4,
                        Label1->height());
    x += Label2->width() + 4;
    Label3->move(x, labelTop);

    Label4 = new QLabel(QStringLiteral("Feche esta janela quando terminar."), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont noteFont(QStringLiteral("MS Sans Serif"));
    noteFont.setPointSizeF(8.25);
    noteFont.setBold(true);
    Label4->setFont(noteFont);
    QPalette notePalette = Label4->palette();
    notePalette.setColor(QPalette::WindowText, Qt::blue);
    Label4->setPalette(notePalette);
    Label4->adjustSize();
    Label4->move(twips(60), rowTop + arrow + 6);

    if (row_.arrowTips) {
        SetaE->setToolTip(QStringLiteral("Ir para a página anterior."));
        SetaD->setToolTip(QStringLiteral("Ir para a página seguinte."));
    }
    if (row_.closeTip) Command1->setToolTip(QStringLiteral("Fechar esta janela."));

    connect(SetaD, &QAbstractButton::clicked, this, &ViewerWindow::SetaD_Click);
    connect(SetaE, &QAbstractButton::clicked, this, &ViewerWindow::SetaE_Click);
    connect(Command1, &QAbstractButton::clicked, this, &ViewerWindow::Command1_Click);
    // Home, End and Escape are added to the keys StepKeys already handles with the two arrows.
    keys_ = new kit::StepKeys(this, SetaD, SetaE);
    keys_->addKey(Qt::Key_Home, [this] { showPage(1); });
    keys_->addKey(Qt::Key_End, [this] { showPage(row_.pages); });
    keys_->addKey(Qt::Key_Escape, [this] { Command1_Click(); });

    Form_Load();
}

void ViewerWindow::Form_Load() {
    setFixedSize(twipsSize(row_.width, row_.height));
    // Every page sits at the same place; only the one shown is visible.
    for (int i = 1; i <= row_.pages; ++i) Image1[i]->move(twipsPoint(60, 120));
    for (int i = 2; i <= row_.pages; ++i) Image1[i]->hide();
    // Only page 1 is prepared now; the arrows prepare the others as they are turned to.
    Image1[1]->prepare();
    SetaE->setEnabled(false);
    PáginaActual = 1;
    Label2->setText(QString::number(PáginaActual));
    placeTopLevel(this, twipsPoint(120, 450));
    keys_->refocus();
}

void ViewerWindow::SetaD_Click() {
    // On the last page nothing is turned, but the arrow is still disabled below.
    if (PáginaActual != row_.pages) {
        Image1[PáginaActual + 1]->prepare();  // its pictures made before it shows
        Image1[PáginaActual]->hide();
        Image1[PáginaActual + 1]->show();
        ++PáginaActual;
        SetaE->setEnabled(true);
    }
    // Off the arrow before it is disabled, so that the focus does not pass
    // on to "Fechar".
    if (PáginaActual == row_.pages) {
        // The focus is moved before SetaD is disabled, because a disabled widget cannot keep
        // focus.
        if (focusWidget() == SetaD) SetaE->setFocus(Qt::OtherFocusReason);
        SetaD->setEnabled(false);
    }
    Label2->setText(QString::number(PáginaActual));
    keys_->refocus();
}

void ViewerWindow::SetaE_Click() {
    if (PáginaActual != 1) {
        Image1[PáginaActual - 1]->prepare();
        Image1[PáginaActual]->hide();
        Image1[PáginaActual - 1]->show();
        --PáginaActual;
        SetaD->setEnabled(true);
    }
    if (PáginaActual == 1) {
        // SetaD is enabled before the focus moves to it, since a disabled widget cannot take
        // focus.
        SetaD->setEnabled(true);
        if (focusWidget() == SetaE) SetaD->setFocus(Qt::OtherFocusReason);
        SetaE->setEnabled(false);
    }
    Label2->setText(QString::number(PáginaActual));
    keys_->refocus();
}

void ViewerWindow::showPage(int page) {
    Image1[PáginaActual]->hide();
    Image1[page]->show();
    // page must be within 1 to row_.pages; with Home on page 1, the same picture is hidden and
    // shown again.
    PáginaActual = std::int16_t(page);
    const bool next = page != row_.pages, previous = page != 1;
    // As with the arrows, the focus is moved off an arrow before it is disabled.
    if (!next && focusWidget() == SetaD) SetaE->setFocus(Qt::OtherFocusReason);
    if (!previous && focusWidget() == SetaE) SetaD->setFocus(Qt::OtherFocusReason);
    SetaD->setEnabled(next);
    SetaE->setEnabled(previous);
    Label2->setText(QString::number(PáginaActual));
    keys_->refocus();
}

// Closing goes through the navigator with this viewer's id.
void ViewerWindow::Command1_Click() { nav_.close(row_.id); }
