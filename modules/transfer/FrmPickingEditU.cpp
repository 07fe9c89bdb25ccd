#include "FrmPickingEditU.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/StringGrid.h"

TFrmPickingEdit::TFrmPickingEdit(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("FrmPickingEdit"));
    setCaption(QStringLiteral("配货明细输入"));
    resize(480, 320);
    auto* layout = new QVBoxLayout(this);
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    layout->addWidget(lblDescription);
    lblMaximum = new QLabel(this);
    lblMaximum->setObjectName(QStringLiteral("lblMaximum"));
    layout->addWidget(lblMaximum);
    StringGrid1 = new kv::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setDefaultColWidth(100);
    StringGrid1->setCanEditCell([](int col, int row) { return col == 2 && row > 0; });
    layout->addWidget(StringGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    kv::connect(btnOK, &QPushButton::clicked, this, [this] { kv::guard([this] { btnOKClick(); }); });
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    kv::connect(StringGrid1, &kv::StringGrid::cellEdited, this,
                [this](int col, int row) { kv::guard([this, col, row] { cellEdited(col, row); }); });
}

TFrmPickingEdit::~TFrmPickingEdit() = default;

void TFrmPickingEdit::setDescription(const QString& text) { lblDescription->setText(text); }

void TFrmPickingEdit::Fill()
{
    lblMaximum->setText(QStringLiteral("最大配货数:") + QString::number(Maximum));
    StringGrid1->clearCells();
    StringGrid1->setFixedRows(1);
    StringGrid1->setFixedCols(1);
    StringGrid1->setColCount(4);
    StringGrid1->setRowCount(static_cast<int>(rows.size()) + 1);
    StringGrid1->setColWidth(0, 12);
    StringGrid1->setCell(1, 0, QStringLiteral("订单号"));
    StringGrid1->setCell(2, 0, QStringLiteral("配货数量"));
    StringGrid1->setCell(3, 0, QStringLiteral("订货数量"));
    for (int r = 0; r < rows.size(); ++r) {
        StringGrid1->setCell(1, r + 1, rows.at(r).gldh);
        StringGrid1->setCell(2, r + 1, QString::number(rows.at(r).sl));
        StringGrid1->setCell(3, r + 1, QString::number(rows.at(r).sl1));
    }
    StringGrid1->setEditable(true);
}

// A quantity that is no whole number, above the maximum or above its order is refused and the cell
// takes back the quantity it had when the dialog opened.
void TFrmPickingEdit::cellEdited(int col, int row)
{
    if (col != 2 || row < 1 || row > rows.size())
        return;
    const Row& r = rows.at(row - 1);
    bool whole = false;
    const int value = StringGrid1->cell(col, row).trimmed().toInt(&whole);
    QString refusal;
    if (!whole || value < 0)
        refusal = QStringLiteral("配货数量必须为整数！");
    else if (value > Maximum)
        refusal = QStringLiteral("配货数量不能超过最大配货总数数！！");
    else if (value > r.sl1)
        refusal = QStringLiteral("配货数量不能超过订单数！！");
    if (refusal.isEmpty())
        return;
    StringGrid1->setCell(col, row, QString::number(r.sl));
    kv::showMessage(refusal);
}

int TFrmPickingEdit::total() const
{
    int sum = 0;
    for (int r = 1; r <= rows.size(); ++r)
        sum += StringGrid1->cell(2, r).trimmed().toInt();
    return sum;
}

void TFrmPickingEdit::btnOKClick()
{
    if (!StringGrid1->submitEdit())
        return;
    if (total() > Maximum) {
        kv::showMessage(QStringLiteral("总配货数不能大于最大配货数！！"));
        return;
    }
    for (int r = 0; r < rows.size(); ++r)
        rows[r].sl = StringGrid1->cell(2, r + 1).trimmed().toInt();
    setModalResult(kv::mrOk);
}
