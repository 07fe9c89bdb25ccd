/*
 * Shows a modal dialog for entering one quantity per order, with the same rows in two grids:
 * StringGrid1, whose cells are edited as text, and DBGrid1 over aa, where single key presses build
 * the number. The opener sets rows and Maximum, calls Fill and then shows the form. A quantity
 * accepted in one grid is written to the other, in cellEdited and gridKey. Until btnOKClick
 * passes, rows keeps the quantities from the opening; OK checks the sum and copies the cells of
 * StringGrid1 back into rows.
 */
#include "FrmPickingEditU.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

namespace {

// StringGrid1 takes the column first, then the row. Row 0 holds the titles, so rows.at(r) sits in
// grid row r + 1.
constexpr int QuantityColumn = 2;

} // namespace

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
    StringGrid1->setCanEditCell([](int col, int row) { return col == QuantityColumn && row > 0; });
    // Digits, ".", Enter and Backspace; Enter writes the cell and moves down the column.
    StringGrid1->setKeyFilter([this](QKeyEvent& key) {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            kv::guard([this] {
                // A cell whose text cannot be submitted keeps the cursor. On the last row Enter
                // submits and stays there.
                if (!StringGrid1->submitEdit())
                    return;
                const int row = StringGrid1->currentRow();
                if (row >= 1 && row < StringGrid1->rowCount() - 1)
                    StringGrid1->setCurrentCell(row + 1, StringGrid1->currentColumn());
            });
            return false;
        }
        const QString t = key.text();
        // Keys without printable text, such as the arrows, pass to the editor. A "." passes the
        // test below, but "2.5" then fails the integer conversion in cellEdited.
        if (t.isEmpty() || !t.at(0).isPrint() || key.key() == Qt::Key_Backspace)
            return true;
        return t.size() == 1 && (t.at(0).isDigit() || t.at(0) == u'.');
    });
    layout->addWidget(StringGrid1, 1);
    aa = new kv::DataSet(QStringLiteral("aa"), this);
    aa->addDataField(QStringLiteral("gldh"), kv::FieldType::String, 20);
    aa->addDataField(QStringLiteral("sl"), kv::FieldType::Int32);
    aa->addDataField(QStringLiteral("sl1"), kv::FieldType::Int32);
    aa->createDataSet();
    DBGrid1 = new kv::DataGrid(QStringLiteral("DBGrid1"), this);
    DBGrid1->setReadOnly(true);
    DBGrid1->addColumn(QStringLiteral("gldh"), QStringLiteral("订单号"), 120);
    DBGrid1->addColumn(QStringLiteral("sl"), QStringLiteral("配货数"), 80);
    DBGrid1->addColumn(QStringLiteral("sl1"), QStringLiteral("订货数"), 80);
    DBGrid1->setDataSet(aa);
    // DBGrid1 is read-only, so its key presses are caught in eventFilter and written to aa by
    // gridKey.
    DBGrid1->installEventFilter(this);
    layout->addWidget(DBGrid1, 1);
    // Leaving a row ends the number being typed there; the next digit starts a new one.
    aa->setAfterScroll([this](kv::DataSet&) { m_typing = false; });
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
    // One row more than the orders, for the titles; without orders just the titles remain.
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
    aa->emptyDataSet();
    for (const Row& r : rows) {
        aa->append();
        aa->fieldByName(u"gldh").setString(r.gldh);
        aa->fieldByName(u"sl").setInteger(r.sl);
        aa->fieldByName(u"sl1").setInteger(r.sl1);
        aa->post();
    }
    aa->first();
    m_typing = false;
}

bool TFrmPickingEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        bool pass = true;
        kv::guard([&] { pass = gridKey(key->key(), key->text()); });
        if (!pass)
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

// The order rows' own grid: digits start a new quantity for the row and then extend it, Backspace
// takes the last digit off, Escape drops the typing; a quantity above the order restores the row's.
// Each quantity taken is the row's cell of the editing grid too.
bool TFrmPickingEdit::gridKey(int key, const QString& text)
{
    if (aa->isEmpty())
        return true;
    // recNo counts from 0 here, as setRecNo(row - 1) in cellEdited does, so adding 1 gives the row
    // in StringGrid1 below the titles.
    const int row = aa->recNo() + 1;
    const auto show = [this, row] {
        StringGrid1->setCell(QuantityColumn, row, QString::number(aa->fieldByName(u"sl").asInteger()));
    };
    if (key == Qt::Key_Escape) {
        // Just the flag is cleared: the quantity typed so far stays, and the next digit replaces
        // it.
        m_typing = false;
        return false;
    }
    if (key == Qt::Key_Backspace) {
        const int now = aa->fieldByName(u"sl").asInteger();
        aa->edit();
        // Integer division drops the last digit: 125 becomes 12, and 5 becomes 0.
        aa->fieldByName(u"sl").setInteger(now / 10);
        aa->post();
        show();
        return false;
    }
    if (text.isEmpty() || !text.at(0).isPrint())
        return true; // the keys that move
    if (text.size() != 1 || !text.at(0).isDigit())
        return false;
    const int previous = aa->fieldByName(u"sl").asInteger();
    const int digit = text.at(0).digitValue();
    // With 20 ordered, typing 1 and 5 gives 1, then 15; a further 0 would make 150, which is
    // refused, and 15 stays. The product is formed in 64 bits, so a long number cannot overflow
    // before it is compared. Maximum is not looked at here but when OK adds up the cells.
    const qint64 typed = m_typing ? qint64(previous) * 10 + digit : digit;
    if (typed > aa->fieldByName(u"sl1").asInteger()) {
        kv::showMessage(QStringLiteral("配货数不能大于订货数！！"));
        return false;
    }
    aa->edit();
    aa->fieldByName(u"sl").setInteger(static_cast<int>(typed));
    aa->post();
    m_typing = true;
    show();
    return false;
}

// A quantity that is no whole number, above the maximum or above its order is refused and the cell
// takes back the quantity it had when the dialog opened.
void TFrmPickingEdit::cellEdited(int col, int row)
{
    if (col != QuantityColumn || row < 1 || row > rows.size())
        return;
    const Row& r = rows.at(row - 1);
    bool whole = false;
    // The conversion also fails for an empty cell, so a blank counts as no whole number and not as
    // 0.
    const int value = StringGrid1->cell(col, row).trimmed().toInt(&whole);
    QString refusal;
    if (!whole || value < 0)
        refusal = QStringLiteral("配货数量必须为整数！");
    else if (value > Maximum)
        refusal = QStringLiteral("配货数量不能超过最大配货总数数！！");
    else if (value > r.sl1)
        refusal = QStringLiteral("配货数量不能超过订单数！！");
    if (refusal.isEmpty()) {
        // aa has to stand on the edited order before the write; the record is moved just when it
        // stands elsewhere.
        if (aa->recNo() != row - 1)
            aa->setRecNo(row - 1);
        aa->edit();
        aa->fieldByName(u"sl").setInteger(value);
        aa->post();
        return;
    }
    // rows is unchanged until OK, so it still holds the quantity from the opening.
    StringGrid1->setCell(col, row, QString::number(r.sl));
    kv::showMessage(refusal);
}

int TFrmPickingEdit::total() const
{
    int sum = 0;
    // Reading StringGrid1 is enough, because gridKey copies what is typed in DBGrid1 into its
    // cells.
    for (int r = 1; r <= rows.size(); ++r)
        sum += StringGrid1->cell(2, r).trimmed().toInt();
    return sum;
}

void TFrmPickingEdit::btnOKClick()
{
    // A cell still open in the editor must be submitted first, or its new number would be missing
    // from the sum.
    if (!StringGrid1->submitEdit())
        return;
    // Each quantity can pass by itself and the sum still fail: with Maximum 10, entries of 6 and 7
    // make 13 and the dialog stays open.
    if (total() > Maximum) {
        kv::showMessage(QStringLiteral("总配货数不能大于最大配货数！！"));
        return;
    }
    // This is the one place that changes rows, so after Cancel the opener finds its quantities as
    // they were.
    for (int r = 0; r < rows.size(); ++r)
        rows[r].sl = StringGrid1->cell(2, r + 1).trimmed().toInt();
    setModalResult(kv::mrOk);
}
