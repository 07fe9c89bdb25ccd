/*
 * Drives the wholesale document form: Cds_Main holds the list of headers and Cds_Delta the lines
 * of the current one. Moving to another header loads its lines through CDS_mainAfterScroll, and
 * m_linesLoad tells whether a load is still the current one. Button handlers build on two
 * wrappers: busy lets one operation run at a time, and guarded turns a failure into a message and
 * an EAbort. State changes go to the server first and are then repeated in the local row. Document
 * types differ through TWholeSaleKind and through virtual methods such as saveAllowed and
 * linesOpened.
 */
#include "WholeSaleDocumentUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "WholeSaleLineEntry.h"
#include "WholeSaleSearchUnit.h"
#include "WholeSaleToolbar.h"

namespace {

const QString kConnectionFailure = QStringLiteral("远程数据连接错误！");

QString lineColumns()
{
    return QStringLiteral("DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,"
                          "VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,"
                          "Spare7,Spare8,Spare9,Spare10");
}

// Dates written into documents come from the server, so a wrong clock on the workstation does not
// reach them.
QString serverDay() { return GetServerDate().toString(Qt::ISODate); }

// A search date typed into the panel: empty, or a date "yyyy-mm-dd"; anything else is refused.
bool validDate(const QString& text) { return text.isEmpty() || QDate::fromString(text, Qt::ISODate).isValid(); }

} // namespace

// Numbers the rights by position in the list of shown buttons, so leaving one out moves those
// after it: ToolButton3 is 007 when caption1 is filled and 006 when it is empty. It reads
// caption1, finishShown and rightsPrefix, which must be set before the call, and it appends, so a
// second call on the same kind would double the entries.
void AddWholeSaleRights(TWholeSaleKind& kind, const char* exportItem)
{
    QStringList shown = {QStringLiteral("btnSave"), QStringLiteral("btnNew"), QStringLiteral("btnEdit"),
                         QStringLiteral("BtnCancel"), QStringLiteral("btnDelete")};
    if (!kind.caption1.isEmpty())
        shown << QStringLiteral("ToolButton1");
    shown << QStringLiteral("ToolButton3");
    if (kind.finishShown)
        shown << QStringLiteral("ToolButton5");
    shown << QStringLiteral("ToolButton2") << QStringLiteral("btnLocate") << QStringLiteral("ToolButton6")
          << QStringLiteral("BtnPrint") << QStringLiteral("ToolButton4") << QStringLiteral("btnrefresh");
    for (int i = 0; i < shown.size(); ++i)
        kind.rights.append({shown.at(i), kind.rightsPrefix + QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'))});
    // The export menu stands outside the running numbers and gets its item from the caller.
    kind.rights.append({QStringLiteral("RzMenuButton1"), kind.rightsItem(exportItem)});
}

// Expects headerTable and rightsPrefix to be filled already, as well as caption1 where the
// document has a first button, since both the rights and the follow-up names are built from them.
void SetWholeSaleNoticeFamily(TWholeSaleKind& kind, const QString& sourceLines, const QString& sourceHeader)
{
    // Must precede AddWholeSaleRights, which gives ToolButton5 a number only when this is true.
    kind.finishShown = true;
    AddWholeSaleRights(kind, "019");
    kind.toolbar = WholeSaleToolbar();
    kind.successorLink = QStringLiteral("NoticeID");
    kind.stateBoxes = {QStringLiteral("Executed"), QStringLiteral("Stop"), QStringLiteral("NoticeEnd"),
                       QStringLiteral("Checked")};
    kind.discountGuard = true;
    kind.linesFailure = QStringLiteral("数据加载出错！");
    // A header table X gives the view vw_X and the pair Xmx/X. A filled view also changes
    // btnDeleteClick, which then goes on to the source even when the delete call returned false.
    kind.followUp = {QStringLiteral("vw_") + kind.headerTable,
                     kind.headerTable + QStringLiteral("mx/") + kind.headerTable, sourceLines, sourceHeader};
}

// The base is built first and reads kind, so the move into m_kind does not disturb it. The body
// must use m_kind, because the parameter has been moved from.
TWholeSaleDocument::TWholeSaleDocument(TWholeSaleKind kind)
    : TWholeSaleBase(kind, kind.priceColumn, kind.discountColumn), m_kind(std::move(kind))
{
    ToolButton1->setText(m_kind.caption1);
    ToolButton1->setVisible(!m_kind.caption1.isEmpty());
    ToolButton3->setText(m_kind.caption3);
    ToolButton5->setVisible(m_kind.finishShown);
    // An empty list leaves the boxes as they are; otherwise a box shows only if its object name
    // without the first two characters is listed.
    if (!m_kind.stateBoxes.isEmpty())
        for (QCheckBox* box : TabSheet4->findChildren<QCheckBox*>())
            box->setVisible(m_kind.stateBoxes.contains(box->objectName().mid(2)));
    // The whole form row is switched on, so that the label appears together with the field.
    if (m_kind.showsManager) {
        if (auto* form = qobject_cast<QFormLayout*>(RZ15->parentWidget()->layout()))
            form->setRowVisible(RZ15, true);
        RZ15->setVisible(true);
    }
    auto* parties = qobject_cast<QFormLayout*>(RZ15->parentWidget()->layout());
    if (!m_kind.orderLabel.isEmpty() && parties) {
        auto* order = new kv::DBEdit(QStringLiteral("RZ16"), RZ15->parentWidget());
        order->bind(Cds_Main, QStringLiteral("OrderID"));
        order->setProperty("kvAlwaysReadOnly", true);
        order->setReadOnly(true);
        parties->addRow(m_kind.orderLabel, order);
    }

    TBillPrintKind print;
    print.title = m_kind.caption;
    print.headerTable = m_kind.headerTable;
    print.linesTable = m_kind.linesTable;
    print.counterSetsCount = true;
    m_print = std::make_unique<TBillPrint>(print, TBillPrintSets{Cds_Main, Cds_Delta, Print, SpList, Guige1});

    buildColumns();
    // Documents with a search flag get other choices in the first two boxes. 全部 is added last and
    // selected; billSearchSql has no condition for it, so an untouched box does not restrict the
    // search.
    if (!m_kind.searchFlag.isEmpty())
        for (const auto& [combo, items] :
             {std::pair{cxComboBox1, m_kind.searchFlagItems},
              std::pair{cxComboBox2, QStringList{QStringLiteral("未终止"), QStringLiteral("终止")}}}) {
            combo->clear();
            combo->addItems(items + QStringList{QStringLiteral("全部")});
            combo->setCurrentText(QStringLiteral("全部"));
        }
    m_entry = new TWholeSaleLineEntry(this);

    // A call through the member pointer is still virtual: an override such as
    // TWholeSaleBill::btnDeleteClick runs although the connection is made here in the base.
    const auto on = [this](QToolButton* button, void (TWholeSaleDocument::*handler)()) {
        kv::connect(button, &QToolButton::clicked, this, [this, handler] { kv::guard([&] { (this->*handler)(); }); });
    };
    on(btnEdit, &TWholeSaleDocument::btnEditClick);
    on(BtnCancel, &TWholeSaleDocument::BtnCancelClick);
    on(btnDelete, &TWholeSaleDocument::btnDeleteClick);
    on(ToolButton1, &TWholeSaleDocument::ToolButton1Click);
    on(ToolButton2, &TWholeSaleDocument::ToolButton2Click);
    on(ToolButton3, &TWholeSaleDocument::ToolButton3Click);
    on(ToolButton4, &TWholeSaleDocument::ToolButton4Click);
    on(ToolButton6, &TWholeSaleDocument::ToolButton6Click);
    on(ToolButton5, &TWholeSaleDocument::ToolButton5Click);
    on(BtnPrint, &TWholeSaleDocument::BtnPrintClick);
    on(btnrefresh, &TWholeSaleDocument::btnrefreshClick);
    const auto item = [this](QAction* action, void (TWholeSaleDocument::*handler)()) {
        kv::connect(action, &QAction::triggered, this, [this, handler] { kv::guard([&] { (this->*handler)(); }); });
    };
    item(N1, &TWholeSaleDocument::N1Click);
    item(N2, &TWholeSaleDocument::N2Click);
    item(N3, &TWholeSaleDocument::N3Click);
    item(N4, &TWholeSaleDocument::N4Click);

    // The lines follow the current header through this hook; openList and AssignHeaders load them
    // directly when opening the list did not trigger it.
    Cds_Main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_mainAfterScroll(); }); });
    // Whatever led to the post, the header leaves with the sums of its lines written into it.
    Cds_Main->setBeforePost([this](kv::DataSet& header) { WriteHeaderTotals(*DBSumList1, header); });
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { writeTotals(); });
    Cds_Delta->setAfterPost([this](kv::DataSet&) { writeTotals(); });
    // Remembers the discount of the line just entered, so that discountChanged has a value to go
    // back to.
    if (m_kind.discountGuard)
        Cds_Delta->setAfterScroll([this](kv::DataSet& lines) {
            if (lines.isActive() && !lines.isEmpty()) {
                LastZK = lines.fieldByName(u"ZK").asFloat();
                LastSL = lines.fieldByName(u"SL").asFloat();
            }
        });
}

// Defined here, where BillPrintUnit.h is included: destroying the unique_ptr in m_print needs the
// complete TBillPrint type.
TWholeSaleDocument::~TWholeSaleDocument() = default;

// Builds both grids from the kind. A line column is read-only unless editableColumns names its
// field, so a column added to the table below cannot be edited until the kind lists it.
void TWholeSaleDocument::buildColumns()
{
    DBGridEh1->clearColumns();
    kv::GridColumn checked;
    checked.fieldName = m_kind.listFlag;
    checked.title = m_kind.listFlagTitle;
    checked.width = 40;
    checked.checkBox = true;
    DBGridEh1->addColumn(checked);
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("日期"), 90);
    if (m_kind.listsPrintCount)
        DBGridEh1->addColumn(QStringLiteral("Spare8"), QStringLiteral("打印次数"), 60);

    kv::DataGrid* lines = cxGrid1DBTableView1;
    lines->clearColumns();
    struct Column {
        const char* field;
        QString title;
        int width;
        const char* footer; // a sum's format
        const char* group;  // the grouped rows' sum
    };
    const Column columns[] = {
        {"SPXH", QStringLiteral("序号"), 50, nullptr, nullptr},
        {"ProductID", QStringLiteral("商品代码"), 80, nullptr, nullptr},
        {"ProductName", QStringLiteral("商品名称"), 120, nullptr, nullptr},
        {"SpProperty1", QStringLiteral("颜色"), 50, nullptr, nullptr},
        {"GG1MC", QStringLiteral("颜色名称"), 70, nullptr, nullptr},
        {"SpProperty2", QStringLiteral("尺码"), 50, nullptr, nullptr},
        {"GG2MC", QStringLiteral("尺码名称"), 70, nullptr, nullptr},
        {"SL", QStringLiteral("数量"), 60, "0", "数量：0"},
        {"Spare7", QStringLiteral("已装箱数"), 70, "0", nullptr},
        {"SL1", QStringLiteral("通知数"), 80, "0", "通知数：0"},
        {"SL3", m_kind.sl3Title, 60, nullptr, nullptr},
        {"SL2", m_kind.sl2Title, 80, "0", nullptr},
        {"DJ", QStringLiteral("单价"), 70, nullptr, nullptr},
        {"ZK", QStringLiteral("折扣"), 50, nullptr, nullptr},
        {"JE", QStringLiteral("金额"), 100, "0.00", "金额：0.00"},
        {"BZJ", QStringLiteral("标准价"), 70, nullptr, nullptr},
        {"BZJE", QStringLiteral("标准金额"), 120, "0.00", "标准金额：0.00"},
        {"Remark", QStringLiteral("备注"), 120, nullptr, nullptr},
    };
    for (const Column& c : columns) {
        // Two columns depend on the kind: the boxed quantity on showsBoxed, and SL3 on having a
        // title.
        if ((qstrcmp(c.field, "Spare7") == 0 && !m_kind.showsBoxed)
            || (qstrcmp(c.field, "SL3") == 0 && m_kind.sl3Title.isEmpty()))
            continue;
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.title = c.title;
        column.width = c.width;
        column.readOnly = !m_kind.editableColumns.contains(column.fieldName);
        if (kv::Field f = Cds_Delta->findField(column.fieldName);
            !column.readOnly && f.isValid() && f.kind() == kv::FieldKind::Lookup)
            f.setLookupEditable(true);
        if (c.footer != nullptr)
            column.footers = {{kv::FooterKind::Sum, QString(), QString::fromLatin1(c.footer), QString()}};
        if (c.group != nullptr) {
            column.groupSum = true;
            column.groupFormat = QString::fromUtf8(c.group);
        } else if (qstrcmp(c.field, "SL2") == 0) {
            // The title of SL2 varies with the kind, so its group text is put together here
            // instead of standing in the table.
            column.groupSum = true;
            column.groupFormat = m_kind.sl2Title + QStringLiteral("：0");
        }
        lines->addColumn(column);
    }
}

// Gives an empty text when the list is closed or has no rows, which the handlers take as having no
// document to work on. The number is trimmed to match rtrim(djbh) in the statements.
QString TWholeSaleDocument::currentNumber() const
{
    return Cds_Main->isActive() && !Cds_Main->isEmpty() ? Cds_Main->fieldByName(u"DJBH").asString().trimmed()
                                                        : QString();
}

void TWholeSaleDocument::stateRefresh()
{
    ControlBtnState(*Cds_Main, *ToolBar1);
    SetEditControlsState();
}

// Runs a step and turns a failure into one message followed by an EAbort. An EAbort coming from
// inside passes through untouched, so a failure already reported in a nested call, such as the
// lines load, is not reported twice. An empty failure text selects the connection message.
void TWholeSaleDocument::guarded(const std::function<void()>& step, bool refreshOnFailure, const QString& failure)
{
    try {
        step();
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // Clears the wait message before the box opens, so that the two do not stand on the screen
        // together.
        ShowWaitMessage(QString());
        kv::messageBox(failure.isEmpty() ? kConnectionFailure : failure, QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        if (refreshOnFailure)
            stateRefresh();
        throw kv::EAbort();
    }
}

// A call made while another operation runs is dropped without a word, not queued. This matters
// because several steps call processEvents, which can deliver another click in the middle of the
// work. The guard frees the flag when a step throws as well.
void TWholeSaleDocument::busy(const std::function<void()>& step, bool silent)
{
    if (Busy)
        return;
    Busy = true;
    const auto idle = qScopeGuard([this] { Busy = false; });
    if (!silent) {
        step();
        return;
    }
    try {
        step();
    } catch (const std::exception&) {
        // printing ends silently
    }
}

bool TWholeSaleDocument::confirmed(const QString& text)
{
    return kv::messageBox(text, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) == kv::mrYes;
}

void TWholeSaleDocument::refuse(const QString& text)
{
    kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
}

// Asks the server and not the local row, which may be out of date if another workstation has
// changed the document since the list was loaded.
bool TWholeSaleDocument::serverFlagSet(const char* field)
{
    return CallCheckOperationState(currentNumber(), QString::fromLatin1(field), m_kind.headerTable);
}

// True means that the change is refused and the operator has been told; the caller just returns.
// Checked is asked first, so a document both checked and stopped gives one message, the one for
// checked.
bool TWholeSaleDocument::refusesChange()
{
    if (serverFlagSet("Checked")) {
        refuse(QStringLiteral("该单据已审核，操作取消！"));
        return true;
    }
    if (serverFlagSet("Stop")) {
        refuse(QStringLiteral("该单据已终止，操作取消！"));
        return true;
    }
    return false;
}

void TWholeSaleDocument::doShow()
{
    TWholeSaleBase::doShow();
    // The base runs on each show, the loading only on the first. The flag is set before the load,
    // so a failed load is not repeated by showing the form again.
    if (m_shown)
        return;
    m_shown = true;
    kv::guard([this] {
        ShowWaitMessage(QStringLiteral("请稍等"));
        SetLimit();
        Busy = false;
        // A list that failed has shown the state it left.
        const bool listed = openList();
        ShowWaitMessage(QString());
        if (listed)
            stateRefresh();
    });
}

// Loads the recent headers, newest first, and returns false after it has reported a failure or met
// an EAbort. Callers use the result to skip whatever needs a fresh list.
bool TWholeSaleDocument::openList()
{
    kv::MainWindow* main = kv::mainWindow();
    try {
        const int days = main->information().fieldByName(u"BillCount").asInteger();
        // The range is counted back from the server's date: with a BillCount of 30, a list opened
        // on 31 March begins at 1 March.
        const QString bound = ShortDateText(GetServerDate().addDays(-days));
        const QString sql = QStringLiteral("Select * From ") + m_kind.headerTable + QStringLiteral(" Where ")
                            + QStringLiteral(" djrq >='") + bound + QStringLiteral("'")
                            + QStringLiteral("  Order by DJRQ DESC,DJBH DESC");
        // Forgotten first, because the new list may start on the same number as the old one and
        // its lines must still be read again.
        m_linesLoad.forget();
        // Opening the list may fire the scroll hook. A changed count shows that it began a load;
        // with an unchanged count, the lines are loaded below unless those of the current number
        // are already held.
        const int loads = m_linesLoad.count();
        OpenServerQuery(sql, QString(), *Cds_Main);
        // Once: a load the open began and that failed has said so.
        if (m_linesLoad.count() == loads && !m_linesLoad.holds(currentNumber()))
            CDS_mainAfterScroll();
        QApplication::processEvents();
    } catch (const kv::EAbort&) {
        return false;
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        kv::messageBox(m_kind.listFailure, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        stateRefresh();
        return false;
    }
    return true;
}

// Replaces the list with headers found elsewhere. The lines follow as in openList: through the
// scroll hook, or by the direct call if the hook began no load.
void TWholeSaleDocument::AssignHeaders(kv::DataSet* headers)
{
    m_linesLoad.forget();
    Cds_Main->close();
    const int loads = m_linesLoad.count();
    Cds_Main->open(kv::RecordSet(*headers->recordSet()));
    if (m_linesLoad.count() == loads && !m_linesLoad.holds(currentNumber()))
        CDS_mainAfterScroll();
    stateRefresh();
}

// Loads the lines of the current header into Cds_Delta. The ticket is taken before anything else,
// so that a newer call begun while this one waits for the server can be recognised. After a
// failure the lines stay closed and the caller receives an EAbort.
void TWholeSaleDocument::CDS_mainAfterScroll()
{
    const kv::LineLoad::Ticket load = m_linesLoad.begin();
    const QString number = currentNumber();
    ShowWaitMessage(QStringLiteral("等待"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    // Closed before the query, so the previous document's lines do not stand under the new header
    // while it runs or after it fails.
    Cds_Delta->close();
    Cds_Delta->disableControls();
    // Runs on failure and on an overtaken load too, since the controls were disabled above. The
    // grouping is set only when lines are open and no group field exists yet, so a grouping
    // already in place is kept.
    const auto resume = qScopeGuard([this] {
        cxGrid1DBTableView1->setProperty("GridMode", true);
        Cds_Delta->enableControls();
        // The lines grouped by product, each group led by its sums.
        if (Cds_Delta->isActive() && cxGrid1DBTableView1->groupField().isEmpty())
            cxGrid1DBTableView1->setGroupField(QStringLiteral("ProductID"));
    });
    // The result goes into a set of its own first; Cds_Delta is opened only once the load is known
    // to be current.
    kv::DataSet rows;
    try {
        OpenServerQuery(QStringLiteral("Select ") + lineColumns() + QStringLiteral(" from ") + QLatin1Char(' ')
                            + m_kind.linesTable + QLatin1Char(' ') + QStringLiteral(" where ") + QStringLiteral("djbh=")
                            + quotedSql(number),
                        QString(), rows);
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (m_kind.linesFailure.isEmpty())
            kv::messageBox(kConnectionFailure + QString::fromUtf8(e.what()), QString(), kv::MessageButtons::Ok,
                           kv::MessageKind::Error);
        else
            kv::messageBox(m_kind.linesFailure, QString(), kv::MessageButtons::Ok, kv::MessageKind::Confirmation);
        throw kv::EAbort();
    }
    // A later scroll has begun its own load, so this result is dropped; opening it would put one
    // document's lines under another's header.
    if (load.overtaken())
        return;
    Cds_Delta->open(rows.recordSet());
    // A quantity changed by hand or by a scan recomputes its line's amounts.
    Cds_Delta->fieldByName(u"SL").setOnChange([this](kv::Field) { quantityChanged(); });
    if (m_kind.discountGuard) {
        Cds_Delta->fieldByName(u"ZK").setOnChange([this](kv::Field) { discountChanged(); });
        // Starts from the new document's first line, or from 0 when it has none, so that
        // discountChanged does not go back to a value of the previous document.
        LastZK = Cds_Delta->isEmpty() ? 0 : Cds_Delta->fieldByName(u"ZK").asFloat();
        LastSL = Cds_Delta->isEmpty() ? 0 : Cds_Delta->fieldByName(u"SL").asFloat();
    }
    // Comes before the load is recorded: if an override throws, the number does not count as
    // loaded and can be fetched again.
    linesOpened();
    m_linesLoad.loaded(load, number);
    // During an insert or edit the buttons are left to the operation that began it; btnNewClick,
    // for one, refreshes them itself after filling the new header.
    if (Cds_Main->state() == kv::DataSetState::Browse)
        stateRefresh();
}

// Amounts follow the quantity only while the header is in edit or insert, so a change made while
// browsing leaves the loaded figures alone.
void TWholeSaleDocument::quantityChanged()
{
    if (Cds_Main->isEditing())
        recalcLine();
}

// Keeps the header's sums in step while it is being edited. It does nothing while the lines are
// filtered, so that a partial view is not written as the document's total.
void TWholeSaleDocument::writeTotals()
{
    if (Cds_Main->isEditing() && !Cds_Delta->filtered())
        kv::guard([this] { kv::WriteHeaderTotals(*DBSumList1, *Cds_Main); });
}

// Works out the amounts of the current line: BZJ 200, ZK 0.8 and SL 5 give DJ 160, JE 800 and BZJE
// 1000. Nothing is rounded here. Without a standard price DJ keeps its value and JE is computed
// from that.
void TWholeSaleDocument::recalcLine()
{
    // Counts whole pieces only: the cast cuts the fraction, so 5.9 is reckoned as 5.
    const double sl = double(qint64(Cds_Delta->fieldByName(u"SL").asFloat()));
    // DJ = BZJ x ZK, where the line has a standard price.
    if (!Cds_Delta->fieldByName(u"BZJ").isNull())
        Cds_Delta->fieldByName(u"DJ").setFloat(Cds_Delta->fieldByName(u"BZJ").asFloat()
                                               * Cds_Delta->fieldByName(u"ZK").asFloat());
    Cds_Delta->fieldByName(u"JE").setFloat(Cds_Delta->fieldByName(u"DJ").asFloat() * sl);
    Cds_Delta->fieldByName(u"BZJE").setFloat(Cds_Delta->fieldByName(u"BZJ").asFloat() * sl);
}

// Refuses a discount above 1 and restores the last accepted one: with 0.9 remembered, an entry of
// 1.2 gives a message and returns to 0.9. An accepted value recomputes the line if the header is
// being edited, and becomes the one to go back to.
void TWholeSaleDocument::discountChanged()
{
    kv::Field zk = Cds_Delta->fieldByName(u"ZK");
    if (zk.asFloat() > 1) {
        kv::messageBox(QStringLiteral("折扣大于1！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
        // A line loaded above 1 goes back to 1, so the guard never undoes into another refusal.
        zk.setFloat(LastZK > 1 ? 1.0 : LastZK);
        return;
    }
    if (Cds_Main->isEditing())
        recalcLine();
    LastZK = zk.asFloat();
}

bool TWholeSaleDocument::RzBitBtn4Click()
{
    m_entry->RzBitBtn4Click();
    return true;
}

// The order matters: the line entry's own exit runs only after the base has returned true.
bool TWholeSaleDocument::cxTextEdit3Exit() { return TWholeSaleBase::cxTextEdit3Exit() && m_entry->cxTextEdit3Exit(); }

void TWholeSaleDocument::cxGrid1DBTableView1DblClick()
{
    TWholeSaleBase::cxGrid1DBTableView1DblClick();
    m_entry->cxGrid1DBTableView1DblClick();
}

// Starts a header dated with the server's day and entered under the current user and channel. It
// has no document number yet; RZ12ButtonClick fetches that once the wholesaler is chosen, because
// the wholesaler's code is part of the number's key.
void TWholeSaleDocument::btnNewClick()
{
    TWholeSaleBase::btnNewClick();
    busy(
        [this] {
            guarded(
                [this] {
                    // Taken before the append, while the old document is still current, so that
                    // BtnCancelClick can return to it.
                    LastDJBH = currentNumber();
                    const QString today = serverDay();
                    const QDateTime day(QDate::fromString(today, Qt::ISODate), QTime(0, 0));
                    Cds_Main->append();
                    Cds_Main->fieldByName(u"DJRQ").setDateTime(day);
                    Cds_Main->fieldByName(u"QDDM").setString(CurrentChannelCode);
                    Cds_Main->fieldByName(u"ZDR").setString(CurrentUserName);
                    Cds_Main->fieldByName(u"ZDRQ").setDateTime(day);
                    for (const QString& flag : m_kind.newFlags)
                        Cds_Main->fieldByName(flag).setString(QStringLiteral("0"));
                    Cds_Main->fieldByName(u"DM1").setString(QString());
                    Cds_Main->fieldByName(u"DM2").setString(QString());
                    // The casts give the braced list one element type; without them the mix of
                    // pointer types would not compile.
                    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), static_cast<QLineEdit*>(cxButtonEdit2),
                                         cxTextEdit1, cxTextEdit3, cxTextEdit6})
                        e->clear();
                    for (QLineEdit* e : {cxTextEdit2, cxTextEdit4, cxTextEdit5})
                        e->setText(QStringLiteral("0.00"));
                    QApplication::processEvents();
                    stateRefresh();
                },
                false);
        },
        false);
}

// Chooses the wholesaler of a new document and fills in what depends on it: the default warehouse,
// the price column, the discount and the document number. It works only on an unsaved header
// without lines, since existing lines carry the prices of the wholesaler chosen before.
void TWholeSaleDocument::RZ12ButtonClick()
{
    if (Cds_Main->state() != kv::DataSetState::Insert)
        return;
    if (Cds_Delta->isActive() && !Cds_Delta->isEmpty()) {
        refuse(QStringLiteral("明细表中已有数据，不能修改批发仓库!!"));
        return;
    }
    TCustomerSel picker;
    picker.PriceCheck = m_kind.priceCheck;
    // The quote opened before the channel code is not closed here, so partyConditionTail has to
    // begin with the closing one.
    picker.ExtraCondition = QStringLiteral(" AND QDDM='") + doubledQuotes(Cds_Main->fieldByName(u"QDDM").asString())
                            + m_kind.partyConditionTail;
    if (picker.showModal() != kv::mrOk)
        return;
    const QString customer = picker.Temp->fieldByName(u"CustomerID").asString();
    // Set before the filter is switched off and on, so that the customer list is filtered by the
    // new code.
    FilterCustomerID = customer;
    CustomerList->setFiltered(false);
    CustomerList->setFiltered(true);
    // The wholesaler must be in the local list with a price column named and a discount above 0;
    // otherwise the header is left unchanged, because its lines could not be priced.
    const bool usable = !CustomerList->isEmpty()
                        && !CustomerList->fieldByName(m_kind.priceColumn).asString().trimmed().isEmpty()
                        && CustomerList->fieldByName(m_kind.discountColumn).asFloat() > 0;
    // Read while the filter still holds the list to this customer; after it is lifted another row
    // may be current.
    const QString defaultWarehouse = usable ? CustomerList->fieldByName(u"DefCK").asString() : QString();
    CustomerList->setFiltered(false);
    if (!usable) {
        refuse(QStringLiteral("请重新登录系统，并加载本地内存表!"));
        return;
    }
    Cds_Main->fieldByName(u"DM1").setString(customer);
    Cds_Main->fieldByName(u"DM2").setString(defaultWarehouse);
    // Price and ZK are read after DM1 has been written, and their values are kept in JGXZ and
    // Spare5. Pasted lines take their discount from Spare5.
    Cds_Main->fieldByName(u"JGXZ").setString(Cds_Main->fieldByName(u"Price").asString());
    Cds_Main->fieldByName(u"Spare5").setFloat(Cds_Main->fieldByName(u"ZK").asFloat());
    // Fetched last, after the checks have passed, so a refused choice uses up no number. The key
    // is prefix plus customer: PH and K01 ask for PHK01, and BtnCancelClick must return the number
    // under the same key.
    Cds_Main->fieldByName(u"DJBH").setString(CallGetOutNumber(m_kind.numberPrefix + customer));
}

// The server's flags are asked before the header goes into edit, so a document checked or stopped
// elsewhere is refused here and not only at the save. An empty line set is not put into edit.
void TWholeSaleDocument::btnEditClick()
{
    guarded([this] {
        if (currentNumber().isEmpty() || refusesChange())
            return;
        Cds_Main->edit();
        if (Cds_Delta->isActive() && !Cds_Delta->isEmpty())
            Cds_Delta->edit();
        stateRefresh();
    });
}

void TWholeSaleDocument::BtnCancelClick()
{
    guarded([this] {
        if (!confirmed(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？")))
            return;
        // Read before the cancelling below, which ends the insert state and takes the new row with
        // its number away.
        const bool inserted = Cds_Main->state() == kv::DataSetState::Insert;
        // A new document has already drawn its number, so it is handed back under the key it was
        // drawn with.
        if (inserted)
            CallGetInNumber(m_kind.numberPrefix + Cds_Main->fieldByName(u"DM1").asString().trimmed(),
                            Cds_Main->fieldByName(u"DJBH").asString().trimmed());
        // The lines are cancelled before the header, whose cancelling can change the current row
        // and load other lines.
        if (Cds_Delta->isActive())
            Cds_Delta->cancelChanges();
        Cds_Main->cancelChanges();
        CDS_mainAfterScroll();
        stateRefresh();
        QApplication::processEvents();
        // After an abandoned new document the list is read again and the cursor put back on the
        // document that was current before btnNewClick.
        if (inserted && openList() && !LastDJBH.isEmpty())
            locate(LastDJBH);
    });
}

// Matches by the leading part, so that a trimmed number also finds a stored one with trailing
// blanks.
void TWholeSaleDocument::locate(const QString& number)
{
    Cds_Main->locate(QStringLiteral("djbh"), number, kv::LocateOption::PartialKey);
}

// Checks the header and lines, posts both locally, sends header and then lines, and informs the
// source. The checks stand outside guarded because a refusal there is an ordinary message and
// needs no refresh of the buttons.
void TWholeSaleDocument::btnSaveClick()
{
    busy(
        [this] {
            // Moves the focus to the grid, so that a header edit still holding typed text is left
            // before the checks read the fields.
            cxGrid1DBTableView1->setFocus();
            for (const auto& [field, text] : {std::pair{u"QDDM", "请选择渠道！"}, std::pair{u"DM1", "请选择批发商！"},
                                              std::pair{u"DM2", "请选择总部！"}})
                if (Cds_Main->fieldByName(field).asString().trimmed().isEmpty()) {
                    refuse(QString::fromUtf8(text));
                    return;
                }
            // An empty text means that the quantities are accepted; anything else is the message
            // to show.
            if (const QString refusal = kv::LineQuantityRefusalZeroTaken(*Cds_Delta); !refusal.isEmpty()) {
                refuse(refusal);
                return;
            }
            if (!saveAllowed())
                return;
            guarded(
                [this] {
                    // The line goes first: the header's before-post hook writes the sums, which
                    // have to include it.
                    if (Cds_Delta->isEditing())
                        Cds_Delta->post();
                    // Opens the header even when only lines were changed, so that its post runs
                    // and brings the totals up to date.
                    if (!Cds_Main->isEditing())
                        Cds_Main->edit();
                    Cds_Main->post();
                    kv::SaveSteps steps;
                    steps.headerRefused = QString(); // a refused header sends no lines and says nothing
                    steps.raises = false;
                    steps.reload = [this] { CDS_mainAfterScroll(); };
                    const QString orderId = Cds_Main->fieldByName(u"OrderID").asString();
                    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
                    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
                    if (kv::SaveHeaderThenLines(*Cds_Main, *Cds_Delta, steps))
                        CDS_mainAfterScroll();
                    followSaved(orderId);
                    QApplication::processEvents();
                    stateRefresh();
                },
                true, m_kind.saveFailure);
        },
        false);
}

void TWholeSaleDocument::btnDeleteClick()
{
    guarded([this] {
        const QString number = currentNumber();
        if (number.isEmpty() || refusesChange() || !confirmed(m_kind.deleteQuestion))
            return;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
        const QString key = quotedSql(number);
        // Read now, because deleteRecord below makes another row current.
        const QString orderId = Cds_Main->fieldByName(u"OrderID").asString();
        // Lines and header in one text: the server deletes both or neither.
        if (CallUpDateTableSTR(QStringLiteral("delete from ") + m_kind.linesTable
                                   + QStringLiteral(" where rtrim(djbh)=") + key + QStringLiteral(" delete from ")
                                   + m_kind.headerTable + QStringLiteral(" where rtrim(djbh)=") + key,
                               QStringLiteral("0"))) {
            Cds_Delta->close();
            // The lines held belong to the deleted document; forgetting them lets the next header
            // load its own.
            m_linesLoad.forget();
            Cds_Main->deleteRecord();
            // Accepts the removal locally, since the server has already carried it out and a later
            // save must not send it again.
            Cds_Main->acceptChanges();
        } else if (m_kind.followUp.view.isEmpty()) {
            // Without a source to follow, a failed delete ends here; with one, the buttons are
            // refreshed and the source is still followed.
            return;
        }
        stateRefresh();
        followSource(orderId, QStringLiteral("0"));
        stateRefresh();
    });
}

// Sets a flag with its person and date on the server, then repeats the three values in the local
// row. When the server call returns false the local row stays untouched. The beforeWhere text goes
// between the closing quote of the date and the word where.
bool TWholeSaleDocument::setState(const char* flag, const char* person, const char* date, const char* beforeWhere)
{
    const QString day = serverDay();
    const QString sql =
        QStringLiteral("Update ") + m_kind.headerTable + QStringLiteral(" set ") + QString::fromLatin1(flag)
        + QStringLiteral("=1,") + QString::fromLatin1(person) + QStringLiteral("=") + quotedSql(CurrentUserName)
        + QStringLiteral(",") + QString::fromLatin1(date) + QStringLiteral("='") + day + QStringLiteral("'")
        + QString::fromLatin1(beforeWhere) + QStringLiteral("where rtrim(djbh)=") + quotedSql(currentNumber());
    if (!CallUpDateTableSTR(sql, QStringLiteral("0")))
        return false;
    Cds_Main->edit();
    Cds_Main->fieldByName(flag).setString(QStringLiteral("1"));
    Cds_Main->fieldByName(person).setString(CurrentUserName);
    Cds_Main->fieldByName(date).setDateTime(QDateTime(QDate::fromString(day, Qt::ISODate), QTime(0, 0)));
    Cds_Main->post();
    // Accepts this one row, already stored on the server, and leaves changes pending in other rows
    // as they are.
    Cds_Main->acceptChanges({Cds_Main->bookmark()});
    return true;
}

void TWholeSaleDocument::ToolButton1Click()
{
    guarded([this] {
        // Refreshes the buttons on each way out: no document, a declined question, a refusal, a
        // failure or success.
        const auto refresh = qScopeGuard([this] { stateRefresh(); });
        if (currentNumber().isEmpty() || !confirmed(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！")))
            return;
        // Asked after the operator has confirmed, so the answer is as fresh as possible when the
        // update follows.
        if (serverFlagSet("Checked")) {
            refuse(QStringLiteral("该单据已审核，操作取消！"));
            return;
        }
        setState("Checked", "Checker", "CheckTime", " ");
    });
}

void TWholeSaleDocument::ToolButton2Click()
{
    guarded([this] {
        if (currentNumber().isEmpty() || !confirmed(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！")))
            return stateRefresh();
        if (serverFlagSet("Stop")) {
            refuse(QStringLiteral("该单据已终止，操作取消！"));
            return stateRefresh();
        }
        // Looks for a document made from this one that is not itself stopped; a null STOP counts
        // as not stopped. While one exists, this document cannot be stopped.
        OpenServerQuery(QStringLiteral("SELECT * FROM ") + m_kind.successorTable + QStringLiteral(" WHERE ")
                            + m_kind.successorLink + QStringLiteral("=")
                            + quotedSql(Cds_Main->fieldByName(u"DJBH").asString())
                            + QStringLiteral(" AND IsNull(STOP,'0')='0'"),
                        QString(), *Cds);
        if (!Cds->isEmpty()) {
            refuse(m_kind.successorRefusal);
            return;
        }
        const QString orderId = Cds_Main->fieldByName(u"OrderID").asString();
        setState("Stop", "Stoper", "StopTime", m_kind.followUp.view.isEmpty() ? "" : " ");
        followSource(orderId, QStringLiteral("0"));
        stateRefresh();
    });
}

void TWholeSaleDocument::ToolButton5Click()
{
    busy(
        [this] {
            guarded(
                [this] {
                    if (currentNumber().isEmpty()
                        || !confirmed(QStringLiteral("当前正在进行通知完成操作，请确认是否继续！")))
                        return stateRefresh();
                    // Checked against finishTable, which the kind names separately from
                    // headerTable, so serverFlagSet cannot be used here.
                    if (CallCheckOperationState(currentNumber(), QStringLiteral("NoticeEnd"), m_kind.finishTable)) {
                        refuse(QStringLiteral("该单据已完成，操作取消！"));
                        return;
                    }
                    if (CallUpDateTableSTR(QStringLiteral("Update ") + m_kind.finishTable
                                               + QStringLiteral(" set NoticeEnd=1 where rtrim(djbh)=")
                                               + quotedSql(currentNumber()),
                                           QStringLiteral("0"))) {
                        Cds_Main->edit();
                        Cds_Main->fieldByName(u"NoticeEnd").setString(QStringLiteral("1"));
                        Cds_Main->post();
                        Cds_Main->acceptChanges({Cds_Main->bookmark()});
                    }
                    stateRefresh();
                },
                false);
        },
        false);
}

void TWholeSaleDocument::ToolButton3Click()
{
    busy(
        [this] {
            guarded([this] {
                // Reads the lines again first, so that the execution starts from what the server
                // holds now.
                CDS_mainAfterScroll();
                openExecution();
            });
        },
        false);
}

void TWholeSaleDocument::ToolButton4Click()
{
    busy([this] { m_print->preview(); }, true);
}

void TWholeSaleDocument::BtnPrintClick()
{
    busy([this] { m_print->printAndCount(); }, true);
}

void TWholeSaleDocument::N4Click()
{
    try {
        m_print->printAndCount();
    } catch (const std::exception&) {
        // printing ends silently
    }
}

void TWholeSaleDocument::N3Click()
{
    try {
        m_print->design();
    } catch (const std::exception&) {
        // the print setup keeps its failures to itself
    }
}

// Exports the lines on the screen together with header and footer texts. The header fields are
// taken as display text, so dates and names appear in the file as the form shows them.
void TWholeSaleDocument::N1Click()
{
    const QString path =
        kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)|*.XLS"));
    if (path.isEmpty())
        return;
    const auto text = [this](const QString& field) { return Cds_Main->fieldByName(field).displayText(); };
    DeltaPrint->close();
    // The export moves through a cursor of its own, so the grid stays on the operator's line.
    DeltaPrint->cloneCursor(*Cds_Delta);
    ExportBillLinesToXls(*DeltaPrint, path, m_kind.caption,
                         {m_kind.caption, QStringLiteral("单据编号:") + text(QStringLiteral("DJBH")),
                          QStringLiteral("单据日期：") + text(QStringLiteral("DJRQ")),
                          m_kind.firstPartyLabel + text(QStringLiteral("DM1MC")),
                          m_kind.secondPartyLabel + text(QStringLiteral("DM2MC"))},
                         {QStringLiteral("SPXH"), QStringLiteral("ProductID"), QStringLiteral("ProductName"),
                          QStringLiteral("Spproperty1"), QStringLiteral("GG1MC"), QStringLiteral("SpProperty2"),
                          QStringLiteral("GG2MC"), QStringLiteral("SL"), QStringLiteral("SL1"), QStringLiteral("SL2"),
                          QStringLiteral("SL3"), QStringLiteral("DJ"), QStringLiteral("ZK"), QStringLiteral("JE"),
                          QStringLiteral("BZJ"), QStringLiteral("BZJE"), QStringLiteral("Remark")},
                         {QStringLiteral("制单人:") + text(QStringLiteral("ZDR")),
                          QStringLiteral("制单日期:") + text(QStringLiteral("ZDRQ")),
                          m_kind.thirdPersonLabel + text(m_kind.thirdPersonField),
                          m_kind.thirdDateLabel + text(m_kind.thirdDateField)});
}

void TWholeSaleDocument::N2Click()
{
    // Comes before the export, which reads CDS_PRINT and needs its fields to be declared.
    DeclareSizeGridExportFields(*CDS_PRINT, TBillPrintSets{Cds_Main, Cds_Delta, CDS_PRINT, SpList, Guige1}, true, true);
    ExportSizeGridAmountToExcel(*CDS_PRINT, *cds_ExportToExcel, m_kind.linesTable, currentNumber(), m_kind.caption,
                                QString(), QStringLiteral("批发仓库:"), QStringLiteral("仓库："),
                                QStringLiteral("库位："), QStringLiteral("1"));
}

// Builds the search statement from the panel. An empty result means that an entry was refused and
// the message already shown, so the caller stops without a query.
QString TWholeSaleDocument::searchPanelSql()
{
    const QString from = cxButtonEdit3->text().trimmed();
    const QString to = cxButtonEdit4->text().trimmed();
    // The dates go into the statement as typed, so only an empty text or a yyyy-mm-dd date gets
    // past this loop.
    for (const auto& [text, label] : {std::pair{from, "日期起"}, std::pair{to, "日期止"}})
        if (!validDate(text)) {
            refuse(QStringLiteral("“") + QString::fromUtf8(label)
                   + QStringLiteral("”不是有效的日期（yyyy-mm-dd），请重新输入！"));
            return QString();
        }
    QString conditions;
    const QString number = RzEdit1->text().trimmed();
    if (!number.isEmpty())
        conditions += QStringLiteral(" and A.djbh=") + quotedSql(number) + QLatin1Char(' ');
    if (!from.isEmpty())
        conditions += QStringLiteral(" and A.djrq>='") + from + QStringLiteral("' ");
    if (!to.isEmpty())
        conditions += QStringLiteral(" and A.djrq<='") + to + QStringLiteral("' ");
    // Bills are searched by their own flag and the stop state; the checked and executed conditions
    // below apply to the other documents.
    if (!m_kind.searchFlag.isEmpty())
        return billSearchSql(conditions);
    const QString checked = cxComboBox1->currentText();
    if (checked == u"未审核")
        conditions += QStringLiteral(" and IsNull(A.Checked,0)=0 ");
    else if (checked == u"审核")
        conditions += QStringLiteral(" and A.Checked=1");
    const QString executed = cxComboBox2->currentText();
    // Full execution is read from the header's flag, the other two from the lines' sums: sl 10
    // with sl1 4 is partly executed, while an sl1 sum of 0 or null is not executed.
    if (executed == u"全部执行")
        conditions += QStringLiteral(" and IsNull(A.Executed,'0') ='1'");
    else if (executed == u"部分执行")
        conditions += QStringLiteral(" and A.DJBH in (SELECT djbh FROM ") + m_kind.linesTable
                      + QStringLiteral("  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND SUM(sl1)>0)");
    else if (executed == u"未执行")
        conditions += QStringLiteral(" and A.DJBH in (SELECT djbh FROM ") + m_kind.linesTable
                      + QStringLiteral("  GROUP BY djbh HAVING IsNull(SUM(sl1),0)=0)");
    if (!printAndPartyConditions(conditions, QStringLiteral(" and IsNull(A.spare8,0)=0")))
        return QString();
    // The join yields a row for each line, and Distinct brings a document with 12 lines back to
    // one. The 1=1 lets each condition begin with and.
    return QStringLiteral(" select Distinct A.* from ") + m_kind.headerTable + QStringLiteral(" A  left join  ")
           + m_kind.linesTable + QStringLiteral(" B ON A.DJBH=B.DJBH  WHERE 1=1 ") + conditions
           + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC");
}

// Appends to the caller's conditions and returns false only for a print count that is not a whole
// number. Cancelling the question leaves the print state unrestricted. An entry of 2 finds
// documents printed twice or more.
bool TWholeSaleDocument::printAndPartyConditions(QString& conditions, const QString& unprinted)
{
    const QString printed = cxComboBox3->currentText();
    if (printed == u"未打印") {
        conditions += unprinted;
    } else if (printed == u"打印") {
        QString count = QStringLiteral("1");
        if (kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count)) {
            bool whole = false;
            count.trimmed().toInt(&whole);
            if (!whole) {
                refuse(QStringLiteral("“打印次数”不是整数，请重新输入！"));
                return false;
            }
            conditions += QStringLiteral(" and A.spare8>=") + quotedSql(count.trimmed());
        }
    }
    // The prepared condition counts only while its edit has text, so clearing the edit is enough
    // to drop it.
    if (!cxButtonEdit6->text().trimmed().isEmpty())
        conditions += DealerCondition;
    if (!cxButtonEdit7->text().trimmed().isEmpty())
        conditions += ProductCondition;
    return true;
}

QString TWholeSaleDocument::billSearchSql(QString conditions)
{
    const QString state = cxComboBox1->currentText();
    // The choice is compared with the kind's items by position: 0 is not set, 1 is set. 全部 matches
    // neither and adds nothing.
    if (state == m_kind.searchFlagItems.value(0))
        conditions += QStringLiteral(" and IsNull(A.") + m_kind.searchFlag + QStringLiteral(",'0')='0'");
    else if (state == m_kind.searchFlagItems.value(1))
        conditions += QStringLiteral(" and A.") + m_kind.searchFlag + QStringLiteral("=1");
    const QString stop = cxComboBox2->currentText();
    if (stop == u"未终止")
        conditions += QStringLiteral(" and IsNull(A.Stop,'0')='0'");
    else if (stop == u"终止")
        conditions += QStringLiteral(" and A.Stop=1");
    if (!printAndPartyConditions(conditions, QStringLiteral(" and (A.spare8=0 or A.spare8 is null)")))
        return QString();
    return QStringLiteral(" select Distinct A.* from ") + m_kind.headerTable + QStringLiteral(" A  left join  ")
           + m_kind.linesTable + QStringLiteral(" B ON A.DJBH=B.DJBH WHERE 1=1 ") + conditions
           + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC");
}

void TWholeSaleDocument::RzBitBtn9Click()
{
    TWholeSaleBase::RzBitBtn9Click();
    const QString sql = searchPanelSql();
    if (sql.isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    try {
        // The same sequence as in openList: forget, open, and load the lines here only if the open
        // did not begin a load. A failure is raised as an EAbort instead of being returned.
        m_linesLoad.forget();
        const int loads = m_linesLoad.count();
        OpenServerQuery(sql, QString(), *Cds_Main);
        // Once: a load the open began and that failed has said so.
        if (m_linesLoad.count() == loads && !m_linesLoad.holds(currentNumber()))
            CDS_mainAfterScroll();
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowWaitMessage(QString());
        kv::messageBox(kConnectionFailure + QString::fromUtf8(e.what()), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        throw kv::EAbort();
    }
    stateRefresh();
}

void TWholeSaleDocument::reloadList()
{
    // Remembered before the list is replaced. A document now outside the day range is no longer in
    // the list to be found.
    const QString kept = currentNumber();
    if (openList() && !kept.isEmpty())
        locate(kept);
}

void TWholeSaleDocument::btnrefreshClick()
{
    const bool lock = m_kind.refreshLocksButtons;
    // Unlocks the buttons however the reload ends. The refresh comes after the unlocking, so that
    // the document's state has the last word on them.
    const auto after = qScopeGuard([this, lock] {
        if (lock) {
            btnrefresh->setEnabled(true);
            btnClose->setEnabled(true);
        }
        stateRefresh();
    });
    // Loading processes events, so without the lock a second refresh or a close could start in the
    // middle of it.
    if (lock) {
        btnrefresh->setEnabled(false);
        btnClose->setEnabled(false);
    }
    reloadList();
}

void TWholeSaleDocument::DBGridEh1TitleClick(const QString& field)
{
    TWholeSaleBase::DBGridEh1TitleClick(field);
    // Sorting can bring another header under the cursor, so the lines are loaded again.
    CDS_mainAfterScroll();
}

void TWholeSaleDocument::ToolButton6Click()
{
    // The search window receives this form's header set and is registered under the form name, by
    // which doClose finds it again.
    OpenWholeSaleSearch(m_kind.caption,
                        {QStringLiteral(" select * from ") + m_kind.headerTable + QStringLiteral(" WHERE 1=1 "),
                         Cds_Main, m_kind.formName});
}

void TWholeSaleDocument::doClose(kv::CloseAction& action)
{
    TWholeSaleBase::doClose(action);
    // The search window was given Cds_Main, which goes with this form, so it must not stay open
    // after it.
    CloseWholeSaleSearchFor(m_kind.formName);
}

void TWholeSaleDocument::SetLimit() { kv::ApplyDocumentRights(*this, m_kind); }
