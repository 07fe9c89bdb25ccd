/*
 * Builds and drives the common window of the supply difference bills: a list of headers on the
 * left, the current bill's header and lines on the right. The constructor creates the data sets,
 * gives them their lookup fields and then builds the controls. After that loadList or findBill
 * fills CDS_main, and a move in it runs afterScroll, which reads the lines into CDS_delta and
 * calls controlButtons. m_lineLoad remembers whose lines are shown, so loadList, findBill and
 * sortList make it forget when they want a fresh read.
 */
#include "PeihuoDiffBaseUnit.h"

#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BDSearchesUnit2.h"
#include "BillSteps.h"

namespace {

// The names are what button() looks up and the captions are what EnableCommonButtons compares, so
// a change to either must be made there too. The order is the toolbar's order.
const struct {
    const char* name;
    const char* caption;
} kTools[] = {
    {"btnSave", "保存F2"},   {"btnNew", "新增"},     {"btnEdit", "修改"},  {"BtnCancel", "取消"}, {"btnDelete", "删除"},
    {"ToolButton1", "审核"}, {"confirm", "验收"},    {"Execute", "执行"},  {"Stop", "终止"},      {"btnLocate", "查找"},
    {"BtnPrint", "打印"},    {"btnrefresh", "刷新"}, {"btnClose", "关闭"},
};

} // namespace

// The order matters: the lookup fields need the cached sets they read from, and buildLayout binds
// its controls to CDS_main and CDS_delta, so it comes last.
TPeihuoDiffBaseFrm::TPeihuoDiffBaseFrm(const TDiffKind& kind) : m_kind(kind)
{
    setObjectName(m_kind.kind.formName);
    setCaption(m_kind.kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_delta = set("CDS_delta");
    Route = set("Route");
    SpList = set("SpList");
    StorageList = set("StorageList");
    guige1 = set("guige1");
    guige2 = set("guige2");
    CustomerList = set("CustomerList");
    BusinessWayList = set("BusinessWayList");
    Information = set("Information");
    for (const auto& [data, name] :
         {std::pair{Route, "Route"}, std::pair{SpList, "SpList"}, std::pair{StorageList, "StorageList"},
          std::pair{guige1, "guige1"}, std::pair{guige2, "guige2"}, std::pair{CustomerList, "CustomerList"},
          std::pair{BusinessWayList, "BusinessWayList"}, std::pair{Information, "Information"}})
        LoadCacheTable(*data, QString::fromLatin1(name), QString::fromLatin1(name) + QStringLiteral("内存表加载"));
    // key is the field in into, fromKey its match in from, and result the field shown: a header
    // with QDDM 01 gets as QDMC the QDMC of the Route row whose QDDM is 01.
    const auto lookup = [](kv::DataSet* into, const char* name, kv::DataSet* from, const char* key, const char* fromKey,
                           const char* result) {
        into->addLookupField(QString::fromLatin1(name), kv::FieldType::String, 60, from, QString::fromLatin1(key),
                             QString::fromLatin1(fromKey), QString::fromLatin1(result));
    };
    lookup(CDS_main, "QDMC", Route, "QDDM", "QDDM", "QDMC");
    lookup(CDS_main, "DM1MC", StorageList, "DM1", "StorageID", "StorageName");
    lookup(CDS_main, "DM2MC", StorageList, "DM2", "StorageID", "StorageName");
    // DM1 is matched twice: above as a StorageID, here against a customer's DefStock, which yields
    // the customer behind that storage. DM3 is matched against CustomerID directly.
    lookup(CDS_main, "JXSMC", CustomerList, "DM1", "DefStock", "CustomerName");
    lookup(CDS_main, "JXSDM", CustomerList, "DM1", "DefStock", "CustomerID");
    lookup(CDS_main, "DM3MC", CustomerList, "DM3", "CustomerID", "CustomerName");
    lookup(CDS_delta, "ProductName", SpList, "ProductID", "ProductID", "ProductName");
    lookup(CDS_delta, "GG1MC", guige1, "SpProperty1", "GGDM", "GGMC");
    lookup(CDS_delta, "GG2MC", guige2, "SpProperty2", "GGDM", "GGMC");
    lookup(CDS_delta, "BusinessWayName", BusinessWayList, "BusinessWayID", "BusinessWayID", "BusinessWayName");
    DBSumList1 = kv::CreateHeaderTotals(this, CDS_delta);
    // The header totals from the lines, unless the lines are filtered; an error keeps the post going.
    CDS_main->setBeforePost([this](kv::DataSet& header) {
        // With the lines closed or filtered the header is posted with the totals it already has.
        if (CDS_delta->filtered() || !CDS_delta->isActive())
            return;
        try {
            kv::WriteHeaderTotals(*DBSumList1, header);
        } catch (const std::exception&) {
        }
    });
    CDS_main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { afterScroll(); }); });
    if (kv::MainWindow* main = kv::mainWindow()) {
        UserName = main->UserName.trimmed();
        ChannelCode = main->ChannelCode.trimmed();
    }
    buildLayout();
}

// Nested controls go with their direct parents. The data sets, owned by the form as well, are
// deleted later by the base destructor.
TPeihuoDiffBaseFrm::~TPeihuoDiffBaseFrm()
{
    // The controls go before the data sets they show, which would tell them while the form is half gone.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// The columns and rows are kept as members, so a derived form can add its own controls to them.
// The stretches 1 and 3 give the list about a quarter of the width.
void TPeihuoDiffBaseFrm::buildLayout()
{
    auto* layout = new QHBoxLayout(this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("日期"), 90);
    DBGridEh1->setDataSet(CDS_main);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this, [this](int, const QString& field) { sortList(field); });
    leftColumn = new QVBoxLayout;
    GridHead_PageControl = new QTabBar(this);
    GridHead_PageControl->setObjectName(QStringLiteral("GridHead_PageControl"));
    GridHead_PageControl->hide();
    leftColumn->addWidget(GridHead_PageControl);
    leftColumn->addWidget(DBGridEh1, 1);
    layout->addLayout(leftColumn, 1);

    rightColumn = new QVBoxLayout;
    layout->addLayout(rightColumn, 3);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    for (const auto& t : kTools)
        ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    // Only btnClose gets its click here; the other buttons need theirs from the derived form.
    kv::connect(button("btnClose"), &QToolButton::clicked, this, [this] { close(); });
    rightColumn->addWidget(ToolBar1);

    headerRow = new QHBoxLayout;
    rightColumn->addLayout(headerRow);
    infoBox = new QGroupBox(QStringLiteral("单据信息"), this);
    partiesBox = new QGroupBox(QStringLiteral("供需方"), this);
    extraBox = new QGroupBox(QStringLiteral("附加信息"), this);
    for (QGroupBox* box : {infoBox, partiesBox, extraBox}) {
        new QFormLayout(box);
        headerRow->addWidget(box);
    }
    auto* infoForm = static_cast<QFormLayout*>(infoBox->layout());
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), infoBox);
    RZ1->bind(CDS_main, QStringLiteral("DJBH"));
    RZ1->setReadOnly(true);
    infoForm->addRow(QStringLiteral("单据编号"), RZ1);
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), infoBox);
    Rz2->bind(CDS_main, QStringLiteral("DJRQ"));
    Rz2->setReadOnly(true);
    infoForm->addRow(QStringLiteral("单据日期"), Rz2);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { Rz2ButtonClick(); });
    // RZ11 has a fourth field and so swaps between name and code, while the null of RZ21 and RZ31
    // keeps them on one field.
    addHeaderEdits(partiesBox, {{"RZ11", "渠    道", "QDMC", "QDDM"}});
    RZ11 = findChild<kv::DBEdit*>(QStringLiteral("RZ11"));
    addHeaderEdits(extraBox, {{"RZ21", "制单人", "ZDR", nullptr}, {"RZ31", "制单日期", "ZDRQ", nullptr}});

    statusRow = new QHBoxLayout;
    rightColumn->addLayout(statusRow);
    for (const auto& [field, caption] :
         {std::pair{"Executed", "执行"}, std::pair{"Stop", "终止"}, std::pair{"Notice", "通知"},
          std::pair{"NoticeEnd", "通知完成"}, std::pair{"Acception", "验收"}, std::pair{"Checked", "审核"},
          std::pair{"Send", "发出"}, std::pair{"RKEnd", "入库完成"}}) {
        auto* box = new kv::DBCheckBox(QStringLiteral("chk") + QLatin1String(field), QString::fromUtf8(caption), this);
        box->bind(CDS_main, QString::fromLatin1(field));
        box->setEnabled(false);
        statusRow->addWidget(box);
    }
    statusRow->addStretch(1);

    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), this);
    cxGrid1DBTableView1->setFooterRowCount(1);
    cxGrid1DBTableView1->setReadOnly(true);
    rightColumn->addWidget(cxGrid1DBTableView1, 2);
}

QToolButton* TPeihuoDiffBaseFrm::button(const char* name) const
{
    return ToolBar1->buttonByName(QString::fromLatin1(name));
}

QString TPeihuoDiffBaseFrm::number() const { return headerText("DJBH"); }

bool TPeihuoDiffBaseFrm::hasBills() const { return CDS_main->isActive() && !CDS_main->isEmpty(); }

bool TPeihuoDiffBaseFrm::editing() const { return CDS_main->isActive() && CDS_main->isEditing(); }

// An empty text can mean no open list, no bill, a field the set lacks or a blank value; callers
// cannot tell these apart.
QString TPeihuoDiffBaseFrm::headerText(const char* field) const
{
    if (!hasBills())
        return {};
    const kv::Field f = CDS_main->findField(field);
    return f.isValid() ? f.asString().trimmed() : QString();
}

void TPeihuoDiffBaseFrm::addHeaderEdits(
    QGroupBox* box, std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> edits)
{
    // The cast is unchecked, so box must already have a QFormLayout, as the three made in
    // buildLayout do.
    auto* form = static_cast<QFormLayout*>(box->layout());
    for (const auto& [name, label, shown, focused] : edits) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), box);
        edit->bind(CDS_main, QString::fromLatin1(shown));
        edit->setReadOnly(true);
        form->addRow(QString::fromUtf8(label), edit);
        if (focused != nullptr) {
            edit->installEventFilter(this);
            m_codeFields << std::tuple{edit, QString::fromLatin1(shown), QString::fromLatin1(focused)};
        }
    }
}

bool TPeihuoDiffBaseFrm::eventFilter(QObject* watched, QEvent* event)
{
    // A party edit shows its code while focused and its name otherwise.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        for (const auto& [edit, shown, focused] : m_codeFields)
            if (watched == edit)
                edit->bind(CDS_main, event->type() == QEvent::FocusIn ? focused : shown);
    return kv::Form::eventFilter(watched, event);
}

// Columns and editable names are appended, so this is meant for one call per form; a second would
// add to the first.
void TPeihuoDiffBaseFrm::setLineColumns(const QList<TDiffColumn>& columns)
{
    for (const TDiffColumn& c : columns) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.title = QString::fromUtf8(c.title);
        column.width = c.width;
        column.visible = c.visible;
        column.readOnly = !c.editable;
        if (c.sum)
            column.footers = {kv::GridFooter{kv::FooterKind::Sum, {}, QStringLiteral("0"), {}}};
        if (c.editable)
            m_editableColumns << column.fieldName;
        cxGrid1DBTableView1->addColumn(column);
    }
    cxGrid1DBTableView1->setDataSet(CDS_delta);
}

void TPeihuoDiffBaseFrm::setLinesEditable(bool on)
{
    // on alone is not enough: without an editable column the grid stays read-only. When it opens,
    // each column's own readOnly still applies.
    cxGrid1DBTableView1->setReadOnly(!on || m_editableColumns.isEmpty());
}

// JE is SL times DJ and BZJE is SL times BZJ: SL 3, DJ 12.5 and BZJ 20 give 37.5 and 60. The
// current line is lost, as the loop ends on the first one. Header totals are not touched here;
// they follow when CDS_main is posted.
void TPeihuoDiffBaseFrm::RecalcLineAmounts()
{
    if (!CDS_delta->isActive())
        return;
    CDS_delta->disableControls();
    // The guard turns the controls back on even when an edit or post throws.
    const auto resume = qScopeGuard([this] { CDS_delta->enableControls(); });
    for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next()) {
        const double sl = CDS_delta->fieldByName(u"SL").asFloat();
        CDS_delta->edit();
        CDS_delta->fieldByName(u"JE").setFloat(sl * CDS_delta->fieldByName(u"DJ").asFloat());
        CDS_delta->fieldByName(u"BZJE").setFloat(sl * CDS_delta->fieldByName(u"BZJ").asFloat());
        CDS_delta->post();
    }
    CDS_delta->first();
}

void TPeihuoDiffBaseFrm::doShow()
{
    kv::guard([this] { FormShow(); });
}

// The window is freed on close, not hidden, so a pointer to it must not be used afterwards.
void TPeihuoDiffBaseFrm::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

bool TPeihuoDiffBaseFrm::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

void TPeihuoDiffBaseFrm::messageReceived(int message, qintptr wParam, qintptr lParam)
{
    // Another window can ask for a reload by sending this number through notify. FormShow thus may
    // run more than once and has to cope with data sets that are already open.
    if (message == m_kind.reloadMessage) {
        kv::guard([this] { FormShow(); });
        return;
    }
    kv::Form::messageReceived(message, wParam, lParam);
}

void TPeihuoDiffBaseFrm::notify(const char* className, int message)
{
    kv::postMdiChildrenMessage(QString::fromLatin1(className), message, 1, 1);
}

void TPeihuoDiffBaseFrm::SetLimit() { kv::ApplyDocumentRights(*this, m_kind.kind); }

// A failed read shows only in the false result, as the exception ends here without a message. more
// is appended to the condition as it stands and must bring its own and.
bool TPeihuoDiffBaseFrm::loadList(const QString& more)
{
    SetLimit();
    ShowWaitMessage(QStringLiteral("请稍等"));
    CDS_delta->close();
    m_lineLoad.forget();
    bool loaded = false;
    try {
        const QString condition = settlement::billCountCondition(*Information) + more;
        loaded =
            GetBasalADOData(*CDS_main, m_kind.kind.headerTable, QStringLiteral("djrq desc,DJBH desc"), condition, 0);
    } catch (const std::exception&) {
        loaded = false;
    }
    ShowWaitMessage(QString());
    // Called directly as well, because an open need not move the list; if it did, loadLines finds
    // the bill already held and returns. For an empty list number() is empty and the read still
    // runs, which leaves CDS_delta open.
    if (loaded)
        kv::guard([this] { afterScroll(); });
    return loaded;
}

void TPeihuoDiffBaseFrm::afterScroll()
{
    // While a bill is being edited or inserted its lines must not be replaced by a read, so only
    // the Browse state goes on.
    if (!CDS_main->isActive() || CDS_main->state() != kv::DataSetState::Browse)
        return;
    loadLines();
    controlButtons();
}

void TPeihuoDiffBaseFrm::loadLines()
{
    const QString bill = number();
    // The list's open and the move after it each end here: the bill's lines are read once.
    if (CDS_delta->isActive() && m_lineLoad.holds(bill))
        return;
    ShowWaitMessage(QStringLiteral("等待"));
    try {
        // The ticket is taken before the query and asked after it: if a read of bill B starts
        // while A's is still under way, A's late result is dropped and cannot cover B's lines.
        const kv::LineLoad::Ticket ticket = m_lineLoad.begin();
        // Reading into a set of its own keeps the lines on show until the new ones have arrived,
        // also when the query fails.
        kv::DataSet lines;
        OpenServerQuery(QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,"
                                       "JE,BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,"
                                       "Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10,BusinessWayID from ")
                            + m_kind.kind.linesTable + QStringLiteral(" where djbh=") + quotedSql(bill),
                        QString(), lines);
        if (!ticket.overtaken()) {
            CDS_delta->close();
            CDS_delta->open(lines.recordSet());
            m_lineLoad.loaded(ticket, bill);
        }
    } catch (const std::exception&) {
        // The wait text goes before the box opens. The EAbort then leaves loadLines, so
        // afterScroll does not go on to controlButtons.
        ShowWaitMessage(QString());
        settlement::errorBox(QStringLiteral("数据加载出错！"));
        throw kv::EAbort();
    }
    ShowWaitMessage(QString());
}

void TPeihuoDiffBaseFrm::sortList(const QString& field)
{
    if (!CDS_main->isActive() || field.isEmpty() || editing())
        return;
    const QString ascending = field + QStringLiteral(" ASC");
    // A first click on DJRQ sorts by DJRQ ASC, a second by DJRQ DESC, a third by ASC again;
    // another field starts at ASC.
    CDS_main->setSort(CDS_main->sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
    m_lineLoad.forget();
    kv::guard([this] { afterScroll(); });
}

void TPeihuoDiffBaseFrm::Rz2ButtonClick()
{
    if (!editing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DJRQ").setString(picker.GetDate());
}

bool TPeihuoDiffBaseFrm::findBill()
{
    TBDSearches2 search;
    search.TableName = m_kind.searchTable;
    search.UseKind = m_kind.searchUseKind;
    search.BillKind = m_kind.searchKind;
    // The edit state is asked after the dialog, and an open edit wins: loading the found bill
    // would replace the header being changed.
    if (search.showModal() != kv::mrOk || editing())
        return false;
    // Forgetting comes first because the open below can already run afterScroll. The whole list is
    // then replaced by what the statement finds for this number.
    m_lineLoad.forget();
    OpenServerQuery(m_kind.findStatement + quotedSql(search.SelectedNumber), QString(), *CDS_main);
    return true;
}

// The lines go through a file into a second data set, so the print fields and the report's moves
// leave CDS_delta alone.
void TPeihuoDiffBaseFrm::print()
{
    if (!hasBills() || !CDS_delta->isActive())
        return;
    const QString scratch = kv::programFile(m_kind.printFile);
    {
        // The block ends the writer before the file is opened again, so everything is flushed and
        // closed by then.
        QFile file(scratch);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw kv::Exception(QStringLiteral("cannot write %1").arg(scratch));
        file.write(kv::encodeRecordSet(*CDS_delta->recordSet()));
    }
    QFile file(scratch);
    if (!file.open(QIODevice::ReadOnly))
        throw kv::Exception(QStringLiteral("cannot read %1").arg(scratch));
    // Each line finds its header in CDS_main by DJBH. Some of the fields taken there, such as QDMC
    // and DM1MC, are lookups themselves, so they rest on the constructor's definitions.
    kv::DataSet printSet(QStringLiteral("Print"), this);
    // The header's fields on every line; the difference number as CYDH (the lines have a Spare3).
    for (const auto& [name, field] :
         {std::pair{"DJRQ", "DJRQ"}, std::pair{"OrderID", "OrderID"}, std::pair{"NoticeID", "NoticeID"},
          std::pair{"SingleID", "SingleID"}, std::pair{"QDDM", "QDDM"}, std::pair{"QDMC", "QDMC"},
          std::pair{"DM1", "DM1"}, std::pair{"DM1MC", "DM1MC"}, std::pair{"DM2", "DM2"}, std::pair{"DM2MC", "DM2MC"},
          std::pair{"JXSDM", "JXSDM"}, std::pair{"JXSMC", "JXSMC"}, std::pair{"CYDH", "Spare3"},
          std::pair{"ZDR", "ZDR"}})
        printSet.addLookupField(QString::fromLatin1(name), kv::FieldType::String, 60, CDS_main, QStringLiteral("DJBH"),
                                QStringLiteral("DJBH"), QString::fromLatin1(field));
    printSet.addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 60, SpList,
                            QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    printSet.open(kv::decodeRecordSet(file.readAll(), scratch));
    kv::report::Report report;
    try {
        report.loadTemplate(kv::programFile(QStringLiteral("report/") + m_kind.printTemplate + QStringLiteral(".rtm")));
    } catch (const std::exception&) {
    }
    report.setDataSet(&printSet);
    report.print();
}

// Buttons are found by caption, and others keep their state. On an empty list in Browse 刷新, 查找 and
// 关闭 are on but 打印 and 预览 off; during an edit all five are off.
void TPeihuoDiffBaseFrm::EnableCommonButtons(kv::DataSet& query, kv::ToolBar& toolBar)
{
    if (!query.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    const bool browsing = query.state() == kv::DataSetState::Browse;
    for (QToolButton* b : toolBar.buttons()) {
        const QString caption = b->text().trimmed();
        if (caption == QLatin1String("打印") || caption == QLatin1String("预览"))
            b->setEnabled(browsing && !query.isEmpty());
        else if (caption == QLatin1String("刷新") || caption == QLatin1String("查找")
                 || caption == QLatin1String("关闭"))
            b->setEnabled(browsing);
    }
}
