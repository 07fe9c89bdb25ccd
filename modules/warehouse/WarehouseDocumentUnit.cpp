/*
 * Carries the shared behaviour of the warehouse documents: listing and searching headers, loading
 * lines, editing, copying, printing, exporting, saving and deleting. CDS_main holds the headers
 * and CDS_delta the lines of the current one; a move in CDS_main in Browse state reloads the lines
 * through CDS_mainAfterScroll(). What differs between documents, such as table names, required
 * fields and export titles, comes from m_params. The button handlers disable their button, work,
 * and either end in refreshState() or leave through failHandler(), which reports the error and
 * aborts.
 */
#include "WarehouseDocumentUnit.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/docsearch/BDSearchesUnit.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "InputProductDeltaUnit.h"

namespace warehouse {

namespace {

// The columns are named one by one, so a new column of a lines table is not loaded until it is
// added here.
const char* const LineColumns = "DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,"
                                "VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,"
                                "Spare6,Spare7,Spare8,Spare9,Spare10";

QString twoDecimals(double value) { return QString::asprintf("%.2f", value); }

// Rounds by way of the printed text, so the result is the double nearest to a two-decimal number.
// The binary value decides the halves: 2.675 is stored slightly below itself and becomes 2.67.
double rounded(double value) { return twoDecimals(value).toDouble(); }

// Midnight of the day, so that document dates carry no time of day.
QDateTime dayOf(const QDate& day) { return QDateTime(day, QTime(0, 0)); }

} // namespace

void addLineColumn(kv::DataGrid& grid, const char* field, const char* title, bool editable, const char* footer,
                   const char* group, bool hidden)
{
    kv::GridColumn c;
    c.fieldName = QString::fromLatin1(field);
    c.title = QString::fromUtf8(title);
    c.readOnly = !editable;
    c.visible = !hidden;
    // A footer format turns on a sum for the column. The group text does the same for group rows,
    // and a null pointer leaves either one off.
    if (footer)
        c.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(), QString::fromLatin1(footer), QString()}};
    if (group) {
        c.groupSum = true;
        c.groupFormat = QString::fromUtf8(group);
    }
    grid.addColumn(c);
}

// Finds the box layout that holds the widget directly, searching nested layouts depth first. The
// result is null when the widget is not found or when its direct holder is another kind of layout,
// such as a form or a grid.
QBoxLayout* boxOf(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return qobject_cast<QBoxLayout*>(layout);
        // An item that is a widget or a spacer has no layout, and the null check at the top ends
        // that branch.
        if (QBoxLayout* found = boxOf(item->layout(), widget))
            return found;
    }
    return nullptr;
}

void addDocumentLineColumns(kv::DataGrid& grid)
{
    addLineColumn(grid, "SPXH", "序号");
    addLineColumn(grid, "ProductID", "商品代码");
    addLineColumn(grid, "SPMC", "商品名称");
    addLineColumn(grid, "SpProperty1", "颜色");
    addLineColumn(grid, "GG1MC", "颜色名称");
    addLineColumn(grid, "SpProperty2", "尺码");
    addLineColumn(grid, "GG2MC", "尺码名称");
    addLineColumn(grid, "SL", "数量", true, "0", "数量：0");
    // Price, discount and amount are added hidden rather than left out, so they exist as columns
    // of the grid while the standard price and its amount are shown.
    addLineColumn(grid, "DJ", "单价", false, nullptr, nullptr, true);
    addLineColumn(grid, "ZK", "折扣", false, nullptr, nullptr, true);
    addLineColumn(grid, "JE", "金额", false, "0.00", "金额：0.00", true);
    addLineColumn(grid, "BZJ", "标准价");
    addLineColumn(grid, "BZJE", "标准金额", false, "0.00", "标准金额：0.00");
    addLineColumn(grid, "Remark", "备注", true);
}

namespace {

QLabel* labelOf(QWidget* field)
{
    // The near case first: a form layout set directly on one of the field's ancestors.
    // labelForField() gives null for a field the form does not hold, so the walk goes on upwards.
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<QFormLayout*>(w->layout()))
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
                return label;
    // A field inside a group box: its layout is the group's own.
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        for (auto* form : w->findChildren<QFormLayout*>())
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
                return label;
    return nullptr;
}

} // namespace

// Hides the label together with the field, as a form row would otherwise keep its caption. A field
// without a label is still hidden.
void hideRow(QWidget* field)
{
    field->setVisible(false);
    if (QLabel* label = labelOf(field))
        label->setVisible(false);
}

void setRowLabel(QWidget* field, const QString& text)
{
    if (QLabel* label = labelOf(field))
        label->setText(text);
}

// Limits a query to the warehouses listed for the user in UserListMX; a user with no rows there is
// not limited. The text has its own brackets and no leading "and", so it can stand right after
// WHERE and have further conditions appended to it.
QString WarehouseCondition()
{
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
           + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =") + user
           + QStringLiteral(" )) ");
}

// The base class is constructed before m_params, so it reads params while it is still whole; the
// move into the member comes afterwards.
TWarehouseDocument::TWarehouseDocument(TWarehouseParams params, Parties parties)
    : TPurchaseBase(params, parties, params.pricingWarehouse), m_params(std::move(params))
{
    DeltaCopy = new kv::DataSet(QStringLiteral("DeltaCopy"), this);
    cds = new kv::DataSet(QStringLiteral("cds"), this);
    if (m_params.linkedNumberSearch) {
        RzEdit1 = new QLineEdit(BaseRzEdit1->parentWidget());
        RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
        if (auto* form = qobject_cast<QFormLayout*>(BaseRzEdit1->parentWidget()->layout())) {
            int row = -1;
            QFormLayout::ItemRole role{};
            // The linked number goes into the row just below the document number. Were that box
            // not in the form, row would be -1 and the new row would become the first.
            form->getWidgetPosition(BaseRzEdit1, &row, &role);
            form->insertRow(row + 1, QStringLiteral("关联单号"), RzEdit1);
        }
    }

    // Moves during an edit or an insert do not reload, since that would replace the lines being
    // worked on. Code that needs the lines in another state, such as btnNewClick(), calls
    // CDS_mainAfterScroll() itself.
    CDS_main->setAfterScroll([this](kv::DataSet& main) {
        if (main.state() == kv::DataSetState::Browse)
            kv::guard([this] { CDS_mainAfterScroll(); });
    });
    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    kv::connect(BtnCancel, &QToolButton::clicked, this, [this] { BtnCancelClick(); });
    kv::connect(btnDelete, &QToolButton::clicked, this, [this] { btnDeleteClick(); });
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    kv::connect(BtnPrint, &QToolButton::clicked, this, [this] { BtnPrintClick(); });
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    kv::connect(btnCopy, &QToolButton::clicked, this, [this] { btnCopyClick(); });
    kv::connect(btnplaster, &QToolButton::clicked, this, [this] { btnplasterClick(); });
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    kv::connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { cxButtonEdit1KeyDown(); });
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::dblClick, this, [this] { cxGrid1DBTableView1DblClick(); });
    // A committed quantity in the grid has to refresh the two amounts of the line. The view's
    // column number is first mapped to the grid's own column, and the field name is compared
    // without regard to case.
    kv::connect(cxGrid1DBTableView1->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] {
        const int index = cxGrid1DBTableView1->gridColumnAt(cxGrid1DBTableView1->currentIndex().column());
        if (index >= 0 && cxGrid1DBTableView1->column(index).fieldName.compare(u"SL", Qt::CaseInsensitive) == 0)
            BCDField8Change();
    });

    TBillPrintKind print;
    print.title = m_params.reportTitle;
    print.headerTable = m_params.headerTable;
    print.linesTable = m_params.linesTable;
    // The print helper is given the document's own data sets, so it works on the rows currently
    // loaded rather than on a copy made here.
    m_print = std::make_unique<TBillPrint>(print, TBillPrintSets{CDS_main, CDS_delta, Print, SpList, Guige1});
}

TWarehouseDocument::~TWarehouseDocument() = default;

// The name holds neither a form nor a document number, so lines copied in one document can be
// pasted into another, and a new copy replaces the last.
QString TWarehouseDocument::copyFile() { return kv::programFile(u"CacheData/KuCunDeltaCopy.Dat"); }

// Empty when the header set is closed or has no row, so callers can ask without testing first.
QString TWarehouseDocument::currentNumber() const
{
    return CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJBH").asString().trimmed()
                                                        : QString();
}

void TWarehouseDocument::refreshState()
{
    UpdateToolbarState(*CDS_main, *ToolBar1);
    SetEditControlsState(*CDS_main);
}

// Must be called from inside a catch block, because the bare throw picks up the exception being
// handled. An EAbort has already been reported or is meant to be quiet, so it goes on without a
// message. Anything else is shown once and turned into an EAbort. Either way the function never
// returns, and code after the call is not reached.
void TWarehouseDocument::failHandler(QToolButton* button, const QString& message)
{
    // Gives the button back and takes down the wait window, on both ways out.
    const auto end = [&] {
        if (button)
            button->setEnabled(true);
        ShowWaitMessage(QString());
    };
    try {
        throw;
    } catch (const kv::EAbort&) {
        end();
        throw;
    } catch (...) {
        kv::messageDlg(message, kv::MessageKind::Error);
        end();
        throw kv::EAbort();
    }
}

void TWarehouseDocument::ApplyRights() { kv::ApplyDocumentRights(*this, m_params); }

void TWarehouseDocument::CDS_mainAfterScroll()
{
    // The ticket is taken before anything that can let messages through, so that a later move can
    // be told from this one.
    const kv::LineLoad::Ticket load = LinesLoad.begin();
    ShowWaitMessage(QStringLiteral("等待"));
    // The wait window's pass and the call's let messages through: a move in them loads its own
    // lines, and those stay.
    if (load.overtaken())
        return;
    const QString condition =
        CDS_main->isEmpty() ? QStringLiteral("djbh=''") : QStringLiteral("djbh=") + quotedSql(currentNumber());
    // The ticket and the number go along with the query. A false answer ends the method here,
    // leaving toolbar and totals alone.
    if (!loadDocumentLines(load,
                           QStringLiteral("select ") + QString::fromLatin1(LineColumns) + QStringLiteral(" from ")
                               + m_params.linesTable + QStringLiteral(" where 1=1 and ") + condition,
                           currentNumber()))
        return;
    // In the insert state of a new document the toolbar is left to btnNewClick(), which refreshes
    // it after all its fields are set.
    if (CDS_main->state() == kv::DataSetState::Browse)
        refreshState();
    ShowTotals();
}

void TWarehouseDocument::loadDocumentList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        ApplyRights();
        // BillCount is the length of the list in days: with 30, documents dated from 30 days
        // before the server's date onwards are loaded. The server's date is used, so a wrong clock
        // on the workstation does not shift the list.
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QString condition = QStringLiteral(" djrq >='") + GetServerDate().addDays(-days).toString(Qt::ISODate)
                                  + QStringLiteral("' AND ") + searchCondition();
        // The lines are loaded by an explicit call once the headers have arrived.
        if (GetBasalADOData(*CDS_main, m_params.headerTable, QStringLiteral("DJRQ DESC,DJBH DESC"), condition, 0))
            CDS_mainAfterScroll();
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
    ShowWaitMessage(QString());
    refreshState();
}

void TWarehouseDocument::btnrefreshClick()
{
    TPurchaseBase::btnrefreshClick();
    btnrefresh->setEnabled(false);
    btnClose->setEnabled(false);
    // Copied into a local before doShow() runs, so the document to return to stays the same
    // whatever the reload does to the member.
    const QString number = RefreshNumber;
    kv::guard([&] {
        doShow();
        // An empty list or an empty number leaves the position where the reload put it.
        if (!CDS_main->isEmpty() && !number.isEmpty())
            CDS_main->locate(QStringLiteral("Djbh"), number);
    });
    btnrefresh->setEnabled(true);
    btnClose->setEnabled(true);
}

void TWarehouseDocument::DBGridEh1TitleClick(const QString& field)
{
    TPurchaseBase::DBGridEh1TitleClick(field);
    // Sorting can put another document under the cursor, so the lines are loaded again for
    // whichever is current.
    CDS_mainAfterScroll();
}

void TWarehouseDocument::baseRzBitBtn8Click()
{
    TPurchaseBase::baseRzBitBtn8Click();
    // Collects the conditions as pieces that each begin with "and", because they are appended to
    // the text of WarehouseCondition(). A box left empty adds nothing.
    QString condition;
    const QString number = BaseRzEdit1->text().trimmed();
    if (!number.isEmpty())
        condition += QStringLiteral(" and djbh=") + quotedSql(number) + QLatin1Char(' ');
    const QString linked = RzEdit1 ? RzEdit1->text().trimmed() : QString();
    if (!linked.isEmpty())
        condition += QStringLiteral(" and DJGL=") + quotedSql(linked) + QLatin1Char(' ');
    // Shows the cause and ends the handler with an EAbort, so neither a bad date nor a failed
    // query gets as far as loading lines.
    const auto fail = [](const std::exception& e) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        throw kv::EAbort();
    };
    try {
        // The two dates are converted before the query is built, and either bound may be given
        // alone. Text that is no date raises EConvertError, and the search stops before anything
        // is sent.
        if (!BasecxButtonEdit3->text().trimmed().isEmpty())
            condition +=
                QStringLiteral(" and djrq>='") + ConditionDateText(BasecxButtonEdit3->text()) + QStringLiteral("' ");
        if (!BasecxButtonEdit4->text().trimmed().isEmpty())
            condition +=
                QStringLiteral(" and djrq<='") + ConditionDateText(BasecxButtonEdit4->text()) + QStringLiteral("' ");
    } catch (const kv::EConvertError& e) {
        fail(e);
    }
    condition += stateConditions();
    if (BasecxComboBox3->currentText() == u"未打印") {
        // A document that was never printed may hold null instead of 0, so both count as
        // unprinted.
        condition += QStringLiteral(" and (spare8=0 or spare8 is null)");
    } else if (BasecxComboBox3->currentText() == u"打印") {
        // The number asked for is a minimum: with 2, documents printed twice or more are found. If
        // the prompt is refused or the text is no whole number, the search runs without a
        // condition on printing.
        QString count = QStringLiteral("1");
        // Only a whole number reaches the query.
        if (kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count)) {
            bool ok = false;
            const int times = count.trimmed().toInt(&ok);
            if (ok)
                condition += QStringLiteral(" and spare8>='") + QString::number(times) + QStringLiteral("'");
        }
    }
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(QStringLiteral(" select * from ") + m_params.headerTable + QStringLiteral(" WHERE ")
                            + WarehouseCondition() + condition + QStringLiteral(" order by DJRQ DESC,DJBH DESC"),
                        QString(), *CDS_main);
        ShowWaitMessage(QString());
    } catch (const std::exception& e) {
        // The wait window goes before the message box, so that it does not stay up while the box
        // waits for an answer.
        ShowWaitMessage(QString());
        fail(e);
    }
    CDS_mainAfterScroll();
}

// Null counts as unchecked, hence the IsNull in the first case. Any other choice in the box
// returns an empty text, which puts no limit on the state.
QString TWarehouseDocument::checkedCondition() const
{
    if (BasecxComboBox1->currentText() == u"未审核")
        return QStringLiteral(" and IsNull(Checked,'0')='0'");
    if (BasecxComboBox1->currentText() == u"审核")
        return QStringLiteral(" and Checked = 1");
    return {};
}

void TWarehouseDocument::ToolButton3Click()
{
    // The search window is handed CDS_main to fill and is registered under the form name, the key
    // by which doClose() finds it again.
    OpenBDSearches(
        WarehouseSearchVariant(), m_params.searchTitle,
        {QStringLiteral(" select * from ") + m_params.headerTable + QStringLiteral(" WHERE ") + searchCondition(),
         CDS_main, m_params.formName});
}

void TWarehouseDocument::doClose(kv::CloseAction& action)
{
    TPurchaseBase::doClose(action);
    // The search window works on this document's CDS_main, so it must not outlive the document.
    CloseBDSearchesFor(m_params.formName);
}

// Looks up the typed product code and fills the entry boxes, from the existing line if the
// document has one for the product and otherwise from the product list. Prices here are proposals;
// the line itself is written later, through ShowProductDelta().
void TWarehouseDocument::cxButtonEdit1KeyDown()
{
    const QString code = cxButtonEdit1->text().trimmed().toUpper();
    if (code.isEmpty())
        return;
    kv::MainWindow* main = kv::mainWindow();
    kv::DataSet& products = main->spList();
    // The filter reads ProductFilterKey. Switching it off and on again makes it run with the new
    // key even if it was already on.
    main->ProductFilterKey = code;
    products.setFiltered(false);
    products.setFiltered(true);
    // The product list is shared through the main window, so the filter is taken off on every way
    // out, including the early returns.
    const auto unfilter = qScopeGuard([&products] { products.setFiltered(false); });
    if (products.isEmpty())
        return;
    if (products.fieldByName(u"Stop").asString().trimmed() == u"1") {
        kv::messageDlg(QStringLiteral("当前商品已停用！"), kv::MessageKind::Error);
        return;
    }
    const QString productId = products.fieldByName(u"ProductID").asString().trimmed();
    bool found = false;
    if (CDS_delta->isActive()) {
        const int product = CDS_delta->fieldByName(u"ProductID").index();
        // Stops at the first line of the product, whatever its colour and size, and makes it the
        // current line.
        for (int row = 0; row < CDS_delta->recordCount() && !found; ++row)
            if (CDS_delta->valueAt(row, product).toString().trimmed() == productId) {
                CDS_delta->setRecNo(row);
                found = true;
            }
    }
    if (found) {
        if (CDS_main->isEditing())
            CDS_delta->edit();
        cxButtonEdit1->setText(CDS_delta->fieldByName(u"ProductID").asString());
        cxTextEdit1->setText(products.fieldByName(u"ProductName").asString().toUpper());
        cxButtonEdit2->setText(CDS_delta->fieldByName(u"sl").asString());
        cxTextEdit2->setText(CDS_delta->fieldByName(u"bzj").asString());
        cxTextEdit3->setText(CDS_delta->fieldByName(u"zk").asString());
        cxTextEdit4->setText(CDS_delta->fieldByName(u"dj").asString());
        cxTextEdit5->setText(CDS_delta->fieldByName(u"je").asString());
    } else {
        cxButtonEdit1->setText(productId.toUpper());
        cxTextEdit1->setText(products.fieldByName(u"ProductName").asString().toUpper());
        cxButtonEdit2->setText(QStringLiteral("1"));
        const QString column = CDS_main->fieldByName(u"Price").asString().trimmed();
        // The document's Price field names the price column to use, with OutPrice1 when it is
        // empty. A column the product list lacks leaves the boxes blank instead of failing.
        const kv::Field price = products.findField(column.isEmpty() ? QStringLiteral("OutPrice1") : column);
        const QString value = price.isValid() ? price.asString() : QString();
        // With the quantity preset to 1, price and amount are equal: a price of 25 fills standard
        // price, unit price and amount with 25 alike. The discount is shown beside them but not
        // applied here.
        for (QLineEdit* e : {cxTextEdit2, cxTextEdit4, cxTextEdit5})
            e->setText(value);
        cxTextEdit3->setText(CDS_main->fieldByName(u"zk").asString());
        cxTextEdit7->setText(products.fieldByName(u"CostPrice").asString());
    }
    cxButtonEdit2->setFocus();
}

void TWarehouseDocument::cxButtonEdit1PropertiesButtonClick()
{
    TProductSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    cxButtonEdit1->setText(picker.Temp->fieldByName(u"ProductID").asString().toUpper());
    cxTextEdit1->setText(picker.Temp->fieldByName(u"ProductName").asString().toUpper());
    cxButtonEdit2->setText(QStringLiteral("1"));
    cxTextEdit3->setText(CDS_main->fieldByName(u"spare5").asString());
    cxTextEdit7->setText(picker.Temp->fieldByName(u"CostPrice").asString());
}

void TWarehouseDocument::cxButtonEdit2KeyDown(int key)
{
    TPurchaseBase::cxButtonEdit2KeyDown(key);
    // Return and the Enter key of the number pad are different keys in Qt, so both are accepted.
    // In Browse state there is no open document to add lines to.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || CDS_main->state() == kv::DataSetState::Browse)
        return;
    // The boxes are cleared and the focus goes back to the product code only when the dialog
    // reports success; otherwise the entry stays for another try.
    if (ShowProductDelta(this, cxButtonEdit1->text(), *CDS_main, *CDS_delta, number(cxTextEdit2), number(cxTextEdit3),
                         number(cxTextEdit4), ProductEntryState)) {
        for (QLineEdit* e :
             {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2)})
            e->clear();
        cxButtonEdit1->setFocus();
    }
}

void TWarehouseDocument::cxGrid1DBTableView1DblClick()
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    // Opens the same dialog for the product of the current line, with the line's own prices
    // instead of those in the entry boxes and with 0 as the entry state.
    ShowProductDelta(this, CDS_delta->fieldByName(u"ProductID").asString(), *CDS_main, *CDS_delta,
                     CDS_delta->fieldByName(u"BZJ").asFloat(), CDS_delta->fieldByName(u"ZK").asFloat(),
                     CDS_delta->fieldByName(u"DJ").asFloat(), 0);
}

// Works out both amounts from the new quantity: 3 pieces at a unit price of 20 and a standard
// price of 25 give JE 60 and BZJE 75. Outside an edit the fields cannot be written, so the method
// returns.
void TWarehouseDocument::BCDField8Change()
{
    if (!CDS_delta->isEditing())
        return;
    const double sl = CDS_delta->fieldByName(u"SL").asFloat();
    CDS_delta->fieldByName(u"JE").setFloat(sl * CDS_delta->fieldByName(u"DJ").asFloat());
    CDS_delta->fieldByName(u"BZJE").setFloat(sl * CDS_delta->fieldByName(u"BZJ").asFloat());
}

void TWarehouseDocument::edttmKeyPress()
{
    // The warehouse must be chosen before a scan is taken; without one the scanned text is
    // cleared, so that the next scan does not run on behind it.
    if (CDS_main->fieldByName(m_params.scanWarehouse).asString().trimmed().isEmpty()) {
        edttm->clear();
        ShowDialog(QStringLiteral("请先选择仓库代号！"));
        return;
    }
    TPurchaseBase::edttmKeyPress();
}

void TWarehouseDocument::btnCopyClick()
{
    try {
        // A line still being edited is posted first, so that the file holds the values seen on the
        // screen.
        if (CDS_delta->isEditing())
            CDS_delta->post();
        // The folder is created when missing, since the file may be the first thing written there.
        QDir().mkpath(QFileInfo(copyFile()).absolutePath());
        kv::saveRecordSet(*CDS_delta->recordSet(), copyFile());
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("明细复制失败：") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    kv::messageDlg(QStringLiteral("明细复制成功！"), kv::MessageKind::Information);
}

// Adds a quantity to the line of the same product, colour and size, or appends a new line when
// there is none. On an existing line the prices, discount and remark stay as they are, and
// priceColumn, discount and remark are not used.
void TWarehouseDocument::mergeLine(const QString& product, const QString& colour, const QString& size, qint64 quantity,
                                   const QString& remark, const QString& priceColumn, bool fallback, double discount)
{
    if (CDS_delta->isEditing())
        CDS_delta->post();
    if (LocateVariant(*CDS_delta, product, colour, size)) {
        CDS_delta->edit();
        // The stored quantity is cut to a whole number before adding: 5 on the line and 3 merged
        // give 8, and at a unit price of 12.50 the amount becomes 100.00.
        const qint64 sl = qint64(CDS_delta->fieldByName(u"SL").asFloat()) + quantity;
        CDS_delta->fieldByName(u"SL").setFloat(double(sl));
        CDS_delta->fieldByName(u"JE").setFloat(rounded(double(sl) * CDS_delta->fieldByName(u"DJ").asFloat()));
        CDS_delta->fieldByName(u"BZJE").setFloat(rounded(double(sl) * CDS_delta->fieldByName(u"BZJ").asFloat()));
        CDS_delta->post();
        return;
    }
    // Asked before the append, so the new empty line is not among those looked at.
    const int base = LineNumberBase(*CDS_delta, product);
    kv::MainWindow* main = kv::mainWindow();
    kv::DataSet& products = main->spList();
    main->ProductFilterKey = product.trimmed();
    products.setFiltered(false);
    products.setFiltered(true);
    // The fallback applies to an empty column name only. A name the product list does not have
    // leaves the field invalid, and the line is then added with BZJ unset and its prices and
    // amounts 0.
    const QString column = priceColumn.trimmed().isEmpty() && fallback ? QStringLiteral("OutPrice1") : priceColumn;
    const kv::Field price =
        products.isEmpty() || column.trimmed().isEmpty() ? kv::Field() : products.findField(column.trimmed());
    const bool priced = price.isValid();
    // The price is read while the filter still holds the product; once it is off, the current row
    // may be another product and the field would give that one's price.
    const double bzj = priced ? price.asFloat() : 0;
    products.setFiltered(false);
    CDS_delta->append();
    CDS_delta->fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString().trimmed());
    CDS_delta->fieldByName(u"SPXH").setInteger(base + 1);
    CDS_delta->fieldByName(u"ProductID").setString(product.trimmed());
    CDS_delta->fieldByName(u"SpProperty1").setString(colour.trimmed());
    CDS_delta->fieldByName(u"SpProperty2").setString(size.trimmed());
    CDS_delta->fieldByName(u"SL").setFloat(double(quantity));
    if (priced)
        CDS_delta->fieldByName(u"BZJ").setFloat(bzj);
    CDS_delta->fieldByName(u"DJ").setFloat(rounded(bzj * discount));
    CDS_delta->fieldByName(u"ZK").setFloat(discount);
    // The amount comes from the unrounded price: with BZJ 9.99, discount 0.85 and 20 pieces, DJ is
    // stored as 8.49 and JE as 169.83, where 20 times 8.49 would be 169.80.
    CDS_delta->fieldByName(u"JE").setFloat(rounded(double(quantity) * bzj * discount));
    CDS_delta->fieldByName(u"BZJE").setFloat(rounded(double(quantity) * bzj));
    CDS_delta->fieldByName(u"Remark").setString(remark);
    CDS_delta->post();
}

// Merges the rows one after another and stops at the first that fails. Rows merged before it stay
// in the document. The result is empty on success, otherwise the product code and the cause.
QString TWarehouseDocument::mergeCopiedRows(kv::DataSet& rows, const QString& priceColumn, double discount)
{
    QString failure;
    CDS_delta->disableControls();
    for (rows.first(); !rows.eof() && failure.isEmpty(); rows.next()) {
        try {
            mergeLine(rows.fieldByName(u"ProductID").asString(), rows.fieldByName(u"SpProperty1").asString(),
                      rows.fieldByName(u"SpProperty2").asString(), qint64(rows.fieldByName(u"SL").asFloat()),
                      rows.fieldByName(u"Remark").asString(), priceColumn, true, discount);
        } catch (const std::exception& e) {
            // Drops the half-filled line, which would otherwise be posted by the next method that
            // finds the set in an edit.
            if (CDS_delta->isEditing())
                CDS_delta->cancel();
            failure =
                rows.fieldByName(u"ProductID").asString().trimmed() + QLatin1Char(' ') + QString::fromUtf8(e.what());
        }
    }
    // Reached after a failure as well, since errors in a row are caught inside the loop; each
    // disableControls() needs its enableControls() or the grid stays frozen.
    CDS_delta->setFiltered(false);
    CDS_delta->enableControls();
    return failure;
}

void TWarehouseDocument::btnplasterClick()
{
    if (CDS_main->state() == kv::DataSetState::Browse)
        return;
    if (!QFile::exists(copyFile())) {
        kv::messageDlg(QStringLiteral("无待黏贴明细！"), kv::MessageKind::Warning);
        return;
    }
    try {
        // Closed before it is opened, as an earlier paste that ended at the warehouse check below
        // leaves the set open.
        DeltaCopy->close();
        DeltaCopy->open(kv::loadRecordSet(copyFile()));
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("明细粘贴失败：") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    if (CDS_main->fieldByName(m_params.scanWarehouse).asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请先录入仓库信息！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        RZ13->setFocus();
        return;
    }
    // The header supplies the price column and the discount, so pasted lines are priced by this
    // document and not by the one they were copied from.
    const QString failure =
        mergeCopiedRows(*DeltaCopy, CDS_main->fieldByName(u"Price").asString(), CDS_main->fieldByName(u"zk").asFloat());
    DeltaCopy->close();
    if (failure.isEmpty())
        kv::messageDlg(QStringLiteral("数据处理完成！"), kv::MessageKind::Information);
    else
        kv::messageDlg(QStringLiteral("明细未能全部粘贴，已粘贴的明细保留在单据中：") + failure,
                       kv::MessageKind::Warning);
}

void TWarehouseDocument::BtnPrintClick()
{
    try {
        m_print->printAndCount();
    } catch (const std::exception&) {
        // ends silently; a refused counter said "打印出错！"
    }
}

void TWarehouseDocument::N4Click() { BtnPrintClick(); }

void TWarehouseDocument::ToolButton1Click()
{
    kv::guard([this] { m_print->preview(); });
}

void TWarehouseDocument::N3Click()
{
    kv::guard([this] { m_print->design(); });
}

void TWarehouseDocument::N1Click() { exportLines(QString()); }

// Writes the lines to a workbook the user names and returns its path, which is empty if the dialog
// was cancelled. A filter narrows the export to part of the lines.
QString TWarehouseDocument::exportLines(const QString& filter)
{
    const QString path =
        kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls *.XLS)"));
    if (path.isEmpty())
        return path;
    // An entry has the form caption=field: the part before the first equals sign is printed as it
    // is, and the rest names the header field whose display text follows it.
    const auto text = [this](const QString& labelAndField) {
        const QString label = labelAndField.section(u'=', 0, 0);
        return label + CDS_main->fieldByName(labelAndField.section(u'=', 1)).displayText();
    };
    QStringList heads{m_params.exportTitle};
    for (const QString& h : m_params.exportHeads)
        heads << text(h);
    QStringList feet;
    for (const QString& f : m_params.exportFeet)
        feet << text(f);
    DeltaPrint->close();
    // The export runs on a cloned cursor, so the filter and the row position of the grid's own set
    // are not disturbed.
    DeltaPrint->cloneCursor(*CDS_delta);
    if (!filter.isEmpty()) {
        DeltaPrint->setFilter(filter);
        DeltaPrint->setFiltered(true);
    }
    // The difference copy goes once written, also after a failure.
    const auto closeCopy = qScopeGuard([this, &filter] {
        if (!filter.isEmpty())
            DeltaPrint->close();
    });
    ExportBillLinesToXls(*DeltaPrint, path, m_params.exportTitle, heads, m_params.exportFields, feet);
    return path;
}

void TWarehouseDocument::N2Click()
{
    // The size grid is built in CDS_PRINT, which takes the place that Print has in the sets of
    // m_print. Its fields have to be declared before the export fills them.
    const TBillPrintSets sets{CDS_main, CDS_delta, CDS_PRINT, SpList, Guige1};
    DeclareSizeGridExportFields(*CDS_PRINT, sets, true, false);
    // value() gives an empty text for a label the parameters do not list, so a document may supply
    // fewer than two.
    ExportSizeGridAmountToExcel(*CDS_PRINT, *cds_ExportToExcel, m_params.linesTable, currentNumber(),
                                m_params.searchTitle, QString(), m_params.sizeGridLabels.value(0),
                                m_params.sizeGridLabels.value(1), QStringLiteral("库位："), QStringLiteral("1"));
}

void TWarehouseDocument::btnNewClick()
{
    TPurchaseBase::btnNewClick();
    btnNew->setEnabled(false);
    try {
        kv::MainWindow* main = kv::mainWindow();
        const QDateTime today = dayOf(GetServerDate());
        CDS_main->append();
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        CDS_main->fieldByName(u"QDDM").setString(main->ChannelCode.trimmed());
        CDS_main->fieldByName(u"ZDR").setString(main->UserName.trimmed());
        // The header tables differ in which of these flags they have, so a missing one is passed
        // over. Those present start at 0, the value for a document neither checked nor stopped.
        for (const char* flag : {"CHECKED", "Notice", "Stop"})
            if (kv::Field f = CDS_main->findField(flag); f.isValid())
                f.setString(QStringLiteral("0"));
        for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), static_cast<QLineEdit*>(cxButtonEdit2),
                             cxTextEdit1, cxTextEdit3, cxTextEdit6})
            e->clear();
        for (QLineEdit* e : {cxTextEdit2, cxTextEdit4, cxTextEdit5, cxTextEdit7})
            e->setText(QStringLiteral("0.00"));
        // The scroll handler ignores the insert state, so the lines of the previous document would
        // stay in the grid without this call.
        CDS_mainAfterScroll();
    } catch (...) {
        failHandler(btnNew, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

// Both statements go to the server in one text, the lines before the header they belong to.
// Derived documents can use the number for further statements.
QString TWarehouseDocument::deleteStatements(const QString& number)
{
    const QString quoted = quotedSql(number);
    return QStringLiteral("Delete ") + m_params.linesTable + QStringLiteral(" Where DJBH=") + quoted
           + QStringLiteral(" Delete ") + m_params.headerTable + QStringLiteral(" Where DJBH=") + quoted;
}

// Asks about the state through CallCheckOperationState() instead of reading the local row, as a
// colleague may have checked or stopped the document since it was loaded. Shows the reason itself
// and returns true when the action must not go on.
bool TWarehouseDocument::refusedByState()
{
    const QString number = currentNumber();
    if (CallCheckOperationState(number, QStringLiteral("Checked"), m_params.headerTable)) {
        kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
        return true;
    }
    if (CallCheckOperationState(number, QStringLiteral("Stop"), m_params.headerTable)) {
        kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
        return true;
    }
    return false;
}

// Checks first, then saves. A failed check shows its message, enables the button and returns
// without an exception, while a failed save leaves with an EAbort; saveWithState() has to tell
// these two apart.
void TWarehouseDocument::btnSaveClick()
{
    btnSave->setEnabled(false);
    // The first empty field ends the check, so the order of m_params.required is the order in
    // which the messages appear.
    for (const auto& [field, message] : m_params.required)
        if (CDS_main->fieldByName(field).asString().trimmed().isEmpty()) {
            kv::messageDlg(message, kv::MessageKind::Error);
            btnSave->setEnabled(true);
            return;
        }
    if (m_params.saveInOpenMonth && !IsDateAfterMonthEnd(dayOf(CDS_main->fieldByName(u"DJRQ").asDateTime().date()))) {
        kv::messageDlg(QStringLiteral("单据日期不在当前会计月历之内,不能保存！！"), kv::MessageKind::Error);
        btnSave->setEnabled(true);
        return;
    }
    if (m_params.wholeQuantities)
        if (const QString refusal = kv::LineQuantityRefusalZeroTaken(*CDS_delta); !refusal.isEmpty()) {
            kv::messageDlg(refusal, kv::MessageKind::Error);
            btnSave->setEnabled(true);
            return;
        }
    try {
        kv::SaveSteps steps;
        steps.reloadTable = m_params.linesTable;
        // The number is read before the save and travels with the lines table in the steps.
        steps.number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
        kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
    } catch (...) {
        // Comes before failHandler(), which does not return, so the toolbar still follows the
        // state the failed save left behind.
        refreshState();
        failHandler(btnSave, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

// The state is looked up after the question is answered, so a change made by someone else while
// the box was open is still noticed. Returns true only if the user agreed and the state is not yet
// set.
bool TWarehouseDocument::confirmAction(const QString& question, const QString& state, const QString& refusal)
{
    if (kv::messageBox(question, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) != kv::mrYes) {
        refreshState();
        return false;
    }
    if (CallCheckOperationState(currentNumber(), state, m_params.headerTable)) {
        kv::messageDlg(refusal, kv::MessageKind::Error);
        return false;
    }
    return true;
}

QString TWarehouseDocument::stateStatement(const QString& flag, const QString& person, const QString& date,
                                           const QString& name, const QDate& day) const
{
    // All seven texts are filled in by one arg() call, so a percent sign followed by a digit
    // inside a name is not taken for a place marker. Name and number are quoted here; flag, person
    // and date are column names and go in as they are.
    return QStringLiteral("Update %1 Set %2='1', %3=%4,%5='%6' Where DJBH=%7")
        .arg(m_params.headerTable, flag, person, quotedSql(name), date, day.toString(Qt::ISODate),
             quotedSql(currentNumber()));
}

// Sets a state on the server first and repeats it in the local row only after that succeeded. The
// statements in more are sent in the same call as the update. A refusal shows the given message
// and throws, with the local row untouched.
void TWarehouseDocument::setState(const QString& flag, const QString& person, const QString& date, const QDate& day,
                                  const QString& refusal, const QString& more)
{
    const QString name = OperatorName.trimmed();
    if (!CallUpDateTableSTR(stateStatement(flag, person, date, name, day) + more, QStringLiteral("0"))) {
        kv::showMessage(refusal);
        throw kv::Exception(QStringLiteral("state refused"));
    }
    setLocalState(flag, person, date, name, day);
}

void TWarehouseDocument::setLocalState(const QString& flag, const QString& person, const QString& date,
                                       const QString& name, const QDate& day)
{
    CDS_main->edit();
    CDS_main->fieldByName(flag).setString(QStringLiteral("1"));
    CDS_main->fieldByName(person).setString(name);
    CDS_main->fieldByName(date).setDateTime(dayOf(day));
    CDS_main->post();
    // The server already has these values, so the row is accepted at once and a later save does
    // not send them again. Passing the bookmark restricts this to the current row; pending changes
    // elsewhere stay pending.
    CDS_main->acceptChanges({CDS_main->bookmark()});
}

// Saves the document with some header fields changed along with it, and puts the old values back
// if the save does not go through, so the screen does not show a state that was never stored.
void TWarehouseDocument::saveWithState(const std::vector<std::pair<QString, QVariant>>& fields)
{
    // Filled in the order of fields, before anything is changed, so that restore() can pair old
    // values and names by index.
    std::vector<QVariant> before;
    for (const auto& [name, value] : fields)
        before.push_back(CDS_main->fieldByName(name).value());
    try {
        CDS_main->edit();
        for (const auto& [name, value] : fields)
            CDS_main->fieldByName(name).setValue(value);
        CDS_main->post();
    } catch (const std::exception&) {
        // The save runs anyway and answers for itself.
        if (CDS_main->isEditing())
            CDS_main->cancel();
    }
    // Opens an edit of its own, as the row has been posted by then. The values return one by one
    // and the toolbar is refreshed to match.
    const auto restore = [&] {
        kv::guard([&] {
            CDS_main->edit();
            for (std::size_t i = 0; i < fields.size(); ++i)
                CDS_main->fieldByName(fields[i].first).setValue(before[i]);
            CDS_main->post();
            refreshState();
        });
    };
    try {
        btnSaveClick();
    } catch (...) {
        restore();
        // The EAbort from the save goes on to the caller, so steps meant to follow a successful
        // save do not run.
        throw;
    }
    // A save refused before it sent anything leaves the row pending.
    if (!CDS_main->isEmpty() && CDS_main->rowStatus() != kv::RowStatus::Unchanged)
        restore();
}

void TWarehouseDocument::btnEditClick()
{
    btnEdit->setEnabled(false);
    try {
        if (refusedByState())
            return;
        // The state is checked before the header enters edit, so a checked or stopped document
        // stays in Browse.
        CDS_main->edit();
        // An empty set of lines is not put into edit, since there is no row to change.
        if (CDS_delta->isActive() && !CDS_delta->isEmpty())
            CDS_delta->edit();
    } catch (...) {
        failHandler(btnEdit, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TWarehouseDocument::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    try {
        if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            // Emptied first: for a document that already existed the search further down is then
            // skipped.
            RelocateNumber.clear();
            // A new document whose save was refused is still new.
            if (CDS_main->state() == kv::DataSetState::Insert
                || (!CDS_main->isEmpty() && CDS_main->rowStatus() == kv::RowStatus::Inserted)) {
                // The number must be read before cancelChanges() below removes the new row. It is
                // needed both for releaseNewDocument() and for the call that follows, where it
                // goes with the prefix, extended by the value of numberField if one is set.
                const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
                if (!number.isEmpty()) {
                    releaseNewDocument(number);
                    CallGetInNumber(m_params.numberPrefix
                                        + (m_params.numberField.isEmpty()
                                               ? QString()
                                               : CDS_main->fieldByName(m_params.numberField).asString().trimmed()),
                                    number);
                }
                // The new row is about to vanish, so the cursor is sent to the document number
                // kept in ScrollNumber.
                RelocateNumber = ScrollNumber;
            }
            // The lines are cancelled before the header, and the reload afterwards fetches the
            // lines of whichever document is then current.
            CDS_delta->cancelChanges();
            CDS_main->cancelChanges();
            if (!RelocateNumber.trimmed().isEmpty())
                CDS_main->locate(QStringLiteral("DJBH"), RelocateNumber);
            CDS_mainAfterScroll();
        }
    } catch (...) {
        failHandler(BtnCancel, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TWarehouseDocument::btnDeleteClick()
{
    btnDelete->setEnabled(false);
    try {
        if (refusedByState())
            return;
        if (kv::messageBox(QStringLiteral("当前单据将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                           kv::MessageKind::Confirmation)
            == kv::mrYes) {
            ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
            // The statement is built while the document is still the current row; after
            // deleteRecord() the number would be that of its neighbour.
            const QString sql = deleteStatements(currentNumber());
            if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                // The message is shown here and the exception then passes through failHandler(),
                // which adds its general one and turns it into an EAbort. The local rows have not
                // been touched at this point.
                ShowWaitMessage(QString());
                kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
                throw kv::Exception(QStringLiteral("delete refused"));
            }
            // The lines are closed before the header row goes, so none of the deleted document's
            // lines remain on view.
            if (!CDS_main->isEmpty() && CDS_delta->isActive() && !CDS_delta->isEmpty())
                CDS_delta->close();
            CDS_main->deleteRecord();
            // The server has already deleted the document, so the local deletion is accepted at
            // once and does not wait as a change for the next save.
            CDS_main->acceptChanges();
            CDS_mainAfterScroll();
            ShowWaitMessage(QString());
            // Runs last, when the neighbouring document and its lines are already loaded, so
            // currentNumber() no longer gives the deleted number here.
            documentDeleted();
        }
    } catch (...) {
        failHandler(btnDelete, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

} // namespace warehouse
