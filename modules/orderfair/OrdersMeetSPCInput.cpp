/*
 * Lets the user type one product's quantities into a grid of colours by sizes and keeps the
 * order's lines in step. The caller fills the public inputs and then runs BuildMatrix, which loads
 * colours and sizes and hands grid and lines to a TSizeMatrix. The matrix calls back priceLine
 * with each line to be priced. OK submits the open cell and closes; the exit button drops it and
 * has the matrix restore its snapshot.
 */
#include "OrdersMeetSPCInput.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/StringGrid.h"

TfrmOrdersMeetSPCInput::TfrmOrdersMeetSPCInput(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("frmOrdersMeetSPCInput"));
    setCaption(QStringLiteral("商品明细输入"));
    resize(560, 320);
    ADO_Colours = new kv::DataSet(QStringLiteral("ADO_Colours"), this);
    ADO_Sizes = new kv::DataSet(QStringLiteral("ADO_Sizes"), this);
    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new kv::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setDefaultColWidth(48);
    layout->addWidget(StringGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("确定&F2"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnExit = new QPushButton(QStringLiteral("退出"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnExit);
    layout->addLayout(buttons);
    kv::connect(btnOK, &QPushButton::clicked, this, &TfrmOrdersMeetSPCInput::btnOKClick);
    kv::connect(btnExit, &QPushButton::clicked, this, &TfrmOrdersMeetSPCInput::btnExitClick);
    // F2 anywhere in the dialog, the cell editor included.
    qApp->installEventFilter(this);
}

TfrmOrdersMeetSPCInput::~TfrmOrdersMeetSPCInput() { qApp->removeEventFilter(this); }

bool TfrmOrdersMeetSPCInput::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the whole application, so it sees key presses of other windows too. The
    // visibility and window tests limit it to this dialog, which stays allocated while hidden.
    if (event->type() == QEvent::KeyPress && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (widget != nullptr && widget->window() == this) {
            // Enter confirms only with the focus on OK, where the matrix's last-enter callback
            // puts it; in a cell it passes on to the grid.
            if (key == Qt::Key_F2 || (watched == btnOK && (key == Qt::Key_Return || key == Qt::Key_Enter))) {
                kv::guard([this] { btnOKClick(); });
                return true;
            }
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// The colours the fair offers for the product by the product's sizes, over its lines.
void TfrmOrdersMeetSPCInput::BuildMatrix()
{
    const QString product = ProductCode.trimmed();
    // The old matrix is destroyed before the new one is built. Assignment alone would construct
    // the second on the same grid while the first still existed.
    m_matrix.reset();
    // LineDataSet is dereferenced here without a test, so it must be set before the call.
    m_matrix = std::make_unique<TSizeMatrix>(*StringGrid1, *LineDataSet);
    m_matrix->setAllowNegative(true);
    m_matrix->setLinePricer(
        [this](kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) { priceLine(lines, cell, isNew); });
    m_matrix->setOnLastEnter([this] { btnOK->setFocus(); });
    // Without a header set, or with one not being edited, the matrix is opened for viewing only.
    m_matrix->setEditing(HeaderDataSet && HeaderDataSet->isEditing());
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(QStringLiteral("SELECT  productID,ggdm  FROM  OrderClassGLGG1  WHERE  productID=%1 and LBDM=%2 "
                                       "order by ggdm ")
                            .arg(quotedSql(product), quotedSql(FairCode.trimmed())),
                        QString(), *ADO_Colours);
        OpenServerQuery(
            QStringLiteral("SELECT  spdm,ggdm  FROM  SPGuige2  WHERE  spdm=%1 order by ggdm ").arg(quotedSql(product)),
            QString(), *ADO_Sizes);
    } catch (...) {
        // The wait message must come down on failure as well, before the exception goes on to the
        // caller.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    QList<TSizeMatrix::Row> rows;
    for (ADO_Colours->first(); !ADO_Colours->eof(); ADO_Colours->next()) {
        const QString code = ADO_Colours->fieldByName(u"ggdm").asString().trimmed();
        // The query reads no colour name, so the code fills both places.
        rows.append({product, code, code});
    }
    QList<TSizeMatrix::Column> columns;
    for (ADO_Sizes->first(); !ADO_Sizes->eof(); ADO_Sizes->next()) {
        const QString code = ADO_Sizes->fieldByName(u"ggdm").asString().trimmed();
        columns.append({code, code});
    }
    LineDataSet->setFiltered(false);
    m_matrix->open(rows, columns, QStringLiteral("OrdersMeetSPC.dat"));
    StringGrid1->setColWidth(0, 40);
    StringGrid1->setFocus();
}

// Prices and discounts are stored only when a line is new; the amounts are worked out on every
// call. With StandardPrice 100, UnitPrice 80, PreferentialDiscount 0.9 and quantity 3, a new line
// gets DFJ 72 and DFBZJ 90, then JE 240, BZJE 300, DFJE 216 and DFBZJE 270.
void TfrmOrdersMeetSPCInput::priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew)
{
    const double quantity = cell.quantity();
    const auto r2 = [](double v) { return TSizeMatrix::round2(v); };
    if (isNew) {
        lines.fieldByName(u"DJBH").setString(DocumentNumber.trimmed());
        lines.fieldByName(u"BZJ").setFloat(StandardPrice);
        lines.fieldByName(u"ZK").setFloat(LineDiscount);
        lines.fieldByName(u"DJ").setFloat(UnitPrice);
        lines.fieldByName(u"DFZK").setFloat(PreferentialDiscount);
        // Rounded before it is stored, so that DFJE below is the quantity times the price the line
        // really holds.
        lines.fieldByName(u"DFJ").setFloat(r2(UnitPrice * PreferentialDiscount));
        lines.fieldByName(u"DFBZJ").setFloat(r2(StandardPrice * PreferentialDiscount));
    }
    lines.fieldByName(u"JE").setFloat(r2(UnitPrice * quantity));
    lines.fieldByName(u"BZJE").setFloat(r2(lines.fieldByName(u"BZJ").asFloat() * quantity));
    lines.fieldByName(u"DFJE").setFloat(r2(lines.fieldByName(u"DFJ").asFloat() * quantity));
    lines.fieldByName(u"DFBZJE").setFloat(r2(lines.fieldByName(u"DFBZJ").asFloat() * quantity));
}

void TfrmOrdersMeetSPCInput::btnOKClick()
{
    if (!StringGrid1->submitEdit())
        return; // a refused entry stays in its cell
    setModalResult(kv::mrOk);
}

void TfrmOrdersMeetSPCInput::btnExitClick()
{
    // The open cell is dropped before the snapshot is restored, so its text cannot reach the
    // restored lines.
    StringGrid1->cancelEdit();
    if (m_matrix)
        m_matrix->restoreSnapshot();
    setModalResult(kv::mrCancel);
}

void TfrmOrdersMeetSPCInput::doClose(kv::CloseAction& action)
{
    // The lines belong to the caller and may be gone by now, which the QPointer shows as null.
    if (LineDataSet)
        LineDataSet->setFiltered(false);
    action = kv::CloseAction::Hide;
}
