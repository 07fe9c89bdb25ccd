/*
 * Runs the modal window that decides, for one product line of a transfer document, which
 * warehouses send the goods and how many each sends, one receiving warehouse after another.
 * ShowOutStoreTransfer creates the window and Prepare borrows the opener's data sets by object
 * name, so it must succeed before the window is shown. LoadSenders then fills cds_kys with the
 * possible senders and CDS_delta with a working copy of the lines. A double click on a sender or a
 * row deletion changes that copy and keeps the sender's planned quantity (ydcs) in step. The
 * document's rows change only in btnOKClick, which writes the copy back and moves to the next
 * receiving warehouse or ends the window.
 */
#include "UOutStoreMusterFreight.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "FreightRowsUnit.h"
#include "TransferHelpers_p.h"
#include "UWholeMusterFreightEdit.h"

namespace {

// The order is significant: btnFilterClick takes an entry's position plus one as its xzdm value,
// so 专卖店 at index 2 filters on xzdm='3'. An entry inserted in the middle would shift the codes of
// those after it.
const char* const Natures[] = {"总部", "分部", "专卖店", "代理商", "批发商", "中转仓", "代理店仓"};
// The fields btnOKClick copies from a working line to the document's row. CDS_delta must have each
// of them, while one the document's set lacks is passed over.
const char* const LineFields[] = {"spxh",        "DJBH",        "InStoreCode", "OutStoreCode", "ProductID",
                                  "SpProperty1", "SpProperty2", "SL",          "ZK",           "BZJ",
                                  "BZJE",        "DJ",          "JE"};

// The one open window, shared by successive calls of ShowOutStoreTransfer. The QPointer turns null
// by itself when the window is destroyed, so a stale address is never seen as an open window.
QPointer<TFrmOutStoreMusterFreight>& openWindow()
{
    static QPointer<TFrmOutStoreMusterFreight> window;
    return window;
}

} // namespace

TFrmOutStoreMusterFreight::TFrmOutStoreMusterFreight()
{
    setObjectName(QStringLiteral("FrmOutStoreMusterFreight"));
    setCaption(QStringLiteral("调出仓调货业务"));
    resize(960, 600);
    // The sets made here are children of the window and go with it. The Doc sets, in contrast,
    // belong to the opener and are only borrowed in Prepare.
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    cds_kys = set("cds_kys");
    CDS_Main = set("CDS_Main");
    CDS_delta = set("CDS_delta");
    StorageList = set("StorageList");
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表加载"));
    // The sender's name is looked up in StorageList by OutStoreCode, so a line added by double
    // click needs only the code. For the same reason btnOKClick handles OutStoreName apart from
    // LineFields.
    CDS_delta->addLookupField(QStringLiteral("OutStoreName"), kv::FieldType::String, 60, StorageList,
                              QStringLiteral("OutStoreCode"), QStringLiteral("StorageID"),
                              QStringLiteral("StorageName"));

    auto* layout = new QVBoxLayout(this);
    auto* header = new QGroupBox(QStringLiteral("调货商品"), this);
    auto* grid = new QGridLayout(header);
    int at = 0;
    // Places label and box pairs four to a row, each pair taking two grid columns. The sixth pair
    // (at = 5) lands in row 1, columns 2 and 3. The boxes are read-only, yet they also hold the
    // window's state: product(), colour(), size() and the receiving warehouse are read back from
    // them.
    const auto box = [header, grid, &at](const char* name, const char* label) {
        auto* edit = new QLineEdit(header);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        grid->addWidget(new QLabel(QString::fromUtf8(label), header), at / 4, (at % 4) * 2);
        grid->addWidget(edit, at / 4, (at % 4) * 2 + 1);
        ++at;
        return edit;
    };
    edtProductID = box("edtProductID", "商品代码");
    edtProductName = box("edtProductName", "商品名称");
    edtColour = box("edtColour", "颜色码");
    edtColourName = box("edtColourName", "颜色名");
    edtSize = box("edtSize", "尺码");
    edtSizeName = box("edtSizeName", "尺码名");
    edtInStore = box("edtInStore", "调入仓代码");
    edtInStoreName = box("edtInStoreName", "调入仓名称");
    edtPosition = box("edtPosition", "调入仓位置");
    layout->addWidget(header);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("区域类型"), this));
    cbArea = new QComboBox(this);
    cbArea->setObjectName(QStringLiteral("cbArea"));
    cbArea->setEditable(true);
    cbArea->setMinimumWidth(120);
    filters->addWidget(cbArea);
    filters->addWidget(new QLabel(QStringLiteral("仓库性质"), this));
    cbNature = new QComboBox(this);
    cbNature->setObjectName(QStringLiteral("cbNature"));
    for (const char* nature : Natures)
        cbNature->addItem(QString::fromUtf8(nature));
    // The blank entry comes last, after the seven natures, and is the default. Its index 7 lies
    // outside Natures, which is how btnFilterClick knows that no nature was chosen.
    cbNature->addItem(QString());
    cbNature->setCurrentIndex(cbNature->count() - 1);
    cbNature->setMinimumWidth(100);
    filters->addWidget(cbNature);
    btnFilter = new QPushButton(QStringLiteral("筛选"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    btnAll = new QPushButton(QStringLiteral("全部"), this);
    btnAll->setObjectName(QStringLiteral("btnAll"));
    filters->addWidget(btnFilter);
    filters->addWidget(btnAll);
    filters->addWidget(new QLabel(QStringLiteral("筛选条件："), this));
    lblFilter = new QLabel(QStringLiteral("全部"), this);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    filters->addWidget(lblFilter, 1);
    layout->addLayout(filters);

    // Builds a read-only grid whose rows change only through the handlers. The actions context
    // menu policy makes the actions added to the grid further down its right-click menu.
    const auto gridOf = [this](const char* name, kv::DataSet* rows,
                               std::initializer_list<std::pair<const char*, const char*>> columns) {
        auto* g = new kv::DataGrid(QString::fromLatin1(name), this);
        g->setReadOnly(true);
        g->setRowSelect(true);
        for (const auto& [field, title] : columns)
            g->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 80);
        g->setDataSet(rows);
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        return g;
    };
    cxGridKys = gridOf("cxGridKys", cds_kys,
                       {{"ckdm", "仓库"},
                        {"ckmc", "仓库名称"},
                        {"ZK", "折扣"},
                        {"s_kys", "可用数"},
                        {"ydcs", "已调数"},
                        {"xz", "调货"}});
    cxGridKys->setColumnCheckBox(cxGridKys->columnOfField(QStringLiteral("xz")));
    // Column positions are looked up once, after the grid has its columns, and captured by value
    // for the painting callback.
    const int usable = cxGridKys->columnOfField(QStringLiteral("s_kys"));
    const int planned = cxGridKys->columnOfField(QStringLiteral("ydcs"));
    cxGridKys->setOnCellParams([usable, planned](int row, int column, kv::GridCellParams& params) {
        // The two quantity columns are tested first, so their colour wins over the shading of the
        // odd rows.
        if (column == usable || column == planned)
            params.background = QColor(209, 231, 126);
        else if (row % 2 == 1)
            params.background = QColor(255, 251, 240);
    });
    auto* grids = new QHBoxLayout;
    grids->addWidget(cxGridKys, 1);
    auto* outBox = new QGroupBox(QStringLiteral("调出信息"), this);
    auto* outLayout = new QVBoxLayout(outBox);
    cxGridOut = gridOf("cxGridOut", CDS_delta,
                       {{"OutStoreCode", "仓库代码"},
                        {"OutStoreName", "仓库名称"},
                        {"SL", "本次调出数"},
                        {"BZJ", "标准价"},
                        {"ZK", "折扣"},
                        {"DJ", "单价"},
                        {"BZJE", "标准金额"},
                        {"JE", "金额"},
                        {"spxh", "序号"}});
    const int quantity = cxGridOut->columnOfField(QStringLiteral("SL"));
    cxGridOut->setOnCellParams([quantity](int, int column, kv::GridCellParams& params) {
        if (column == quantity)
            params.background = QColor(209, 231, 126);
    });
    outLayout->addWidget(cxGridOut);
    grids->addWidget(outBox, 1);
    layout->addLayout(grids, 1);
    actDeleteKys = new QAction(QStringLiteral("删行"), cxGridKys);
    actDeleteKys->setObjectName(QStringLiteral("actDeleteKys"));
    cxGridKys->addAction(actDeleteKys);
    actDeleteOut = new QAction(QStringLiteral("删行"), cxGridOut);
    actDeleteOut->setObjectName(QStringLiteral("actDeleteOut"));
    cxGridOut->addAction(actDeleteOut);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // Connects a signal to a member function without parameters. The lambda takes no arguments, so
    // the signal's own, such as the checked flag of clicked, are dropped, and each handler runs
    // inside kv::guard.
    const auto on = [this](auto* sender, auto signal, void (TFrmOutStoreMusterFreight::*action)()) {
        kv::connect(sender, signal, this, [this, action] { kv::guard([this, action] { (this->*action)(); }); });
    };
    on(cxGridKys, &kv::DataGrid::dblClick, &TFrmOutStoreMusterFreight::cxGridKysDblClick);
    // Both delete actions share one handler, which works on the current row of CDS_delta whichever
    // grid the menu was opened on.
    on(actDeleteKys, &QAction::triggered, &TFrmOutStoreMusterFreight::DeleteLineClick);
    on(actDeleteOut, &QAction::triggered, &TFrmOutStoreMusterFreight::DeleteLineClick);
    on(btnFilter, &QPushButton::clicked, &TFrmOutStoreMusterFreight::btnFilterClick);
    on(btnAll, &QPushButton::clicked, &TFrmOutStoreMusterFreight::btnAllClick);
    on(btnOK, &QPushButton::clicked, &TFrmOutStoreMusterFreight::btnOKClick);
    // Drops only the working copy of the receiving warehouse on show. Lines confirmed with btnOK
    // for earlier ones are already in the document's sets and stay there.
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
}

TFrmOutStoreMusterFreight::~TFrmOutStoreMusterFreight() = default;

QString TFrmOutStoreMusterFreight::product() const { return edtProductID->text().trimmed(); }
QString TFrmOutStoreMusterFreight::colour() const { return edtColour->text().trimmed(); }
QString TFrmOutStoreMusterFreight::size() const { return edtSize->text().trimmed(); }

// Whether a row belongs to the product, colour and size on show and, with withStore, also to the
// current receiving warehouse. Without it, rows of the same goods for every receiving warehouse
// match. The comparison ignores letter case, and a field the set lacks counts as empty text.
bool TFrmOutStoreMusterFreight::ofThisLine(kv::DataSet& row, bool withStore) const
{
    return same(row, "ProductID", product()) && same(row, "SpProperty1", colour()) && same(row, "SpProperty2", size())
           && (!withStore || same(row, "InStoreCode", edtInStore->text().trimmed()));
}

// Expects the header boxes to be filled, since the product condition, the row matching and the
// sender filter all read them. The warehouse condition is SQL text that starts with " and ", or is
// empty for no restriction.
void TFrmOutStoreMusterFreight::LoadSenders(const QString& warehouseCondition)
{
    const QString productCondition = QStringLiteral(" and productid=%1 and spproperty1=%2 and spproperty2=%3")
                                         .arg(quotedSql(product()), quotedSql(colour()), quotedSql(size()));
    CallStorageDataAnalyse(*cds_kys, ShortDateText(GetServerDate()), productCondition, QString(), QString(),
                           warehouseCondition, QStringLiteral("3"));
    // What this receiving warehouse already takes from each, and what the document plans from it.
    cds_kys->disableControls();
    for (cds_kys->first(); !cds_kys->eof(); cds_kys->next()) {
        const QString ckdm = presentText(*cds_kys, "ckdm");
        // True when the current lines already take goods from this sender for this receiving
        // warehouse; it becomes the check mark in xz.
        bool here = false;
        if (DocCurrOutLines != nullptr && DocCurrOutLines->isActive())
            for (DocCurrOutLines->first(); !DocCurrOutLines->eof() && !here; DocCurrOutLines->next())
                here = same(*DocCurrOutLines, "OutStoreCode", ckdm) && ofThisLine(*DocCurrOutLines, true);
        // Counts the document's lines from this sender for the same goods over all receiving
        // warehouses, because they draw on the same stock. With 3 going to one warehouse and 4 to
        // another, ydcs is 7 whichever of the two is on show.
        double planned = 0;
        if (DocOutLines != nullptr && DocOutLines->isActive()) {
            DocOutLines->checkBrowseMode();
            // The document's set is the opener's, so its position is kept and restored after the
            // walk, and its controls stay disabled meanwhile so that they don't follow the cursor.
            const kv::Bookmark mark = DocOutLines->bookmark();
            DocOutLines->disableControls();
            for (DocOutLines->first(); !DocOutLines->eof(); DocOutLines->next())
                if (same(*DocOutLines, "OutStoreCode", ckdm) && ofThisLine(*DocOutLines, false))
                    planned += DocOutLines->fieldByName(u"SL").asFloat();
            if (DocOutLines->bookmarkValid(mark))
                DocOutLines->gotoBookmark(mark);
            DocOutLines->enableControls();
        }
        cds_kys->edit();
        if (here)
            cds_kys->fieldByName(u"xz").setString(QStringLiteral("1"));
        cds_kys->fieldByName(u"ydcs").setFloat(planned);
        cds_kys->post();
    }
    // A fresh load starts without area or nature conditions. filterSenders still hides the
    // receiving warehouse itself, and running it after the loop lets every sender get its numbers
    // first.
    m_conditions.clear();
    filterSenders(m_conditions);
    cds_kys->first();
    cds_kys->enableControls();
    if (DocCurrOutLines != nullptr)
        DocCurrOutLines->first();
    GetBasalData(*CDS_Main, QStringLiteral("select * from areatype order by areatypecode"));
    fillAreas();
    // The condition 1<>1 is never true, so the query brings the table's columns and no rows. The
    // current lines are then copied into that empty set, which becomes the working copy.
    GetBasalData(*CDS_delta, QStringLiteral("select * from WholeTransferManagent_Out where 1<>1"));
    if (DocCurrOutLines != nullptr)
        CopyFreightRows(*DocCurrOutLines, *CDS_delta);
    showPosition();
    lblFilter->setText(QStringLiteral("全部"));
}

void TFrmOutStoreMusterFreight::fillAreas()
{
    cbArea->clear();
    // The blank first entry means no area condition, and it is the only one when the area types
    // could not be loaded.
    cbArea->addItem(QString());
    if (!CDS_Main->isActive())
        return;
    for (CDS_Main->first(); !CDS_Main->eof(); CDS_Main->next())
        cbArea->addItem(presentText(*CDS_Main, "AreaTypeName"));
    CDS_Main->first();
    cbArea->setCurrentIndex(0);
}

void TFrmOutStoreMusterFreight::showPosition()
{
    if (DocInStores == nullptr || !DocInStores->isActive())
        return;
    // recNo counts from zero, so the first of three receiving warehouses shows as 1/3.
    edtPosition->setText(QStringLiteral("%1/%2").arg(DocInStores->recNo() + 1).arg(DocInStores->recordCount()));
}

// Tells whether a line number is taken. The document's rows for this same line and receiving
// warehouse don't count, because btnOKClick replaces them with the rows of CDS_delta, which are
// searched instead. A hit there moves the cursor of CDS_delta, so call this before appending or
// editing a row.
bool TFrmOutStoreMusterFreight::heldElsewhere(qlonglong number) const
{
    if (DocOutLines != nullptr && DocOutLines->isActive()) {
        const kv::Bookmark mark = DocOutLines->bookmark();
        bool held = false;
        DocOutLines->disableControls();
        for (DocOutLines->first(); !DocOutLines->eof() && !held; DocOutLines->next())
            held = !ofThisLine(*DocOutLines, true) && DocOutLines->fieldByName(u"spxh").asLargeInt() == number;
        if (DocOutLines->bookmarkValid(mark))
            DocOutLines->gotoBookmark(mark);
        DocOutLines->enableControls();
        if (held)
            return true;
    }
    return CDS_delta->locate(QStringLiteral("spxh"), number);
}

// The highest spxh in the document's lines and the working copy together, 0 when neither has rows.
// Callers add one to get a number free in both.
qlonglong TFrmOutStoreMusterFreight::highestNumber() const
{
    qlonglong highest = 0;
    for (kv::DataSet* rows : {DocOutLines, CDS_delta})
        if (rows != nullptr && rows->isActive() && !rows->isEmpty())
            highest = std::max(highest, rows->max(u"spxh").toLongLong());
    return highest;
}

qlonglong TFrmOutStoreMusterFreight::FirstLineNumber() const
{
    const QString joined =
        QString::number(ProductLineNo / 1000) + QString::number(ProductLineNo % 1000) + QString::number(InStoreNo);
    const qlonglong number = joined.toLongLong() * 1000 + 1;
    return heldElsewhere(number) ? highestNumber() + 1 : number;
}

// Adds a line for the chosen sender or changes the one it already has, so the working copy gains
// no second line for a sender here.
void TFrmOutStoreMusterFreight::cxGridKysDblClick()
{
    if (!cds_kys->isActive() || cds_kys->isEmpty())
        return;
    const QString ckdm = presentText(*cds_kys, "ckdm");
    const double usable = cds_kys->fieldByName(u"s_kys").asFloat();
    const double planned = cds_kys->fieldByName(u"ydcs").asFloat();
    const bool existing = CDS_delta->locate(QStringLiteral("OutStoreCode"), ckdm);
    const double former = existing ? CDS_delta->fieldByName(u"SL").asFloat() : 0;
    // The planned quantity already includes this line's former one, so that is added back before
    // the limit is taken. With 10 usable, 6 planned and 4 of those on this line, up to 8 may be
    // entered. Anything below 1 becomes 0, and Edit9 shows the limit with its fraction cut off.
    double maximum = usable + former - planned;
    if (maximum < 1)
        maximum = 0;
    QPointer<TFrmWholeMusterFreightEdit> entry = new TFrmWholeMusterFreightEdit;
    // Closes the entry window on every way out, including the early return without a price and an
    // exception. The QPointer covers the case that it is already gone.
    const auto discard = qScopeGuard([&entry] {
        if (entry)
            entry->close();
    });
    entry->Edit9->setText(QString::number(qlonglong(maximum)));
    if (existing) {
        QLineEdit* boxes[] = {entry->Edit1, entry->Edit2, entry->Edit3, entry->Edit4, entry->Edit5, entry->Edit6};
        const char* fields[] = {"SL", "ZK", "BZJ", "BZJE", "DJ", "JE"};
        for (int i = 0; i < 6; ++i)
            boxes[i]->setText(CDS_delta->fieldByName(fields[i]).asString());
    } else {
        // The standard price of the product in the main window's product list: the warehouse's price
        // column, else OutPrice1.
        kv::MainWindow* main = kv::mainWindow();
        std::optional<double> standard;
        if (main != nullptr) {
            kv::DataSet& products = main->spList();
            // The key is set first and the filter switched off and on again so that it is applied
            // with the new key. The list belongs to the main window, so the filter is lifted once
            // the price is read.
            main->ProductFilterKey = product().toUpper();
            products.setFiltered(false);
            products.setFiltered(true);
            if (!products.isEmpty()) {
                QString column = presentText(*cds_kys, "jgxz");
                if (column.isEmpty() || !products.findField(column).isValid())
                    column = QStringLiteral("OutPrice1");
                standard = products.fieldByName(column).asFloat();
            }
            products.setFiltered(false);
        }
        // Empty when there is no main window or the product isn't in its list. A price of 0 is
        // still a value and goes on.
        if (!standard) {
            kv::messageDlg(QStringLiteral("商品在本地内存表中不存在，请及时更新基础信息！！！"),
                           kv::MessageKind::Information, kv::MessageButtons::Ok);
            return;
        }
        const QString discount = presentText(*cds_kys, "ZK");
        entry->Edit2->setText(discount);
        // Fifteen significant digits keep the price as entered. The default of six would turn
        // 1234567 into 1.23457e+06.
        entry->Edit3->setText(QString::number(*standard, 'g', 15));
        // The unit price is discount times standard price, 0.8 times 100 giving 80. Without a
        // discount the box stays blank instead of showing 0.
        if (!discount.isEmpty())
            entry->Edit5->setText(QString::number(discount.toDouble() * *standard, 'g', 15));
    }
    if (entry->showModal() != kv::mrOk || !entry)
        return;
    const QString values[] = {entry->Edit1->text().trimmed(), entry->Edit2->text().trimmed(),
                              entry->Edit3->text().trimmed(), entry->Edit4->text().trimmed(),
                              entry->Edit5->text().trimmed(), entry->Edit6->text().trimmed()};
    if (existing) {
        // The row is located again because the cursor may have moved while the entry window was
        // open.
        CDS_delta->locate(QStringLiteral("OutStoreCode"), ckdm);
        CDS_delta->edit();
    } else {
        qlonglong next = 0;
        if (CDS_delta->isEmpty()) {
            next = FirstLineNumber();
        } else {
            // Later lines continue from the highest number in the working copy. If the document
            // uses that number elsewhere, numbering goes on after the highest of both sets.
            next = CDS_delta->max(u"spxh").toLongLong() + 1;
            if (heldElsewhere(next))
                next = highestNumber() + 1;
        }
        CDS_delta->append();
        CDS_delta->fieldByName(u"spxh").setInteger(next);
    }
    CDS_delta->fieldByName(u"DJBH").setString(BillNo);
    CDS_delta->fieldByName(u"InStoreCode").setString(edtInStore->text().trimmed());
    CDS_delta->fieldByName(u"OutStoreCode").setString(ckdm);
    CDS_delta->fieldByName(u"ProductID").setString(product());
    CDS_delta->fieldByName(u"SpProperty1").setString(colour());
    CDS_delta->fieldByName(u"SpProperty2").setString(size());
    const char* fields[] = {"SL", "ZK", "BZJ", "BZJE", "DJ", "JE"};
    for (int i = 0; i < 6; ++i)
        CDS_delta->fieldByName(fields[i]).setFloat(values[i].toDouble());
    CDS_delta->post();
    cds_kys->edit();
    // Replaces the line's former share by the new quantity: with 6 planned, 4 of them from this
    // line, entering 5 gives 7. For a new line the former share is 0.
    cds_kys->fieldByName(u"ydcs").setFloat(values[0].toDouble() + planned - former);
    cds_kys->fieldByName(u"xz").setString(QStringLiteral("1"));
    cds_kys->post();
}

void TFrmOutStoreMusterFreight::DeleteLineClick()
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    const QString ckdm = presentText(*CDS_delta, "OutStoreCode");
    const double quantity = CDS_delta->fieldByName(u"SL").asFloat();
    const bool filtered = cds_kys->filtered();
    // The area or nature filter may be hiding the sender, and its planned quantity must be reduced
    // all the same. The filter is put back as it was afterwards.
    cds_kys->setFiltered(false);
    // The sender can be absent, since btnOKClick removes fully planned ones from the list. The
    // line itself is then still deleted.
    if (cds_kys->locate(QStringLiteral("ckdm"), ckdm)) {
        cds_kys->edit();
        cds_kys->fieldByName(u"ydcs").setFloat(cds_kys->fieldByName(u"ydcs").asFloat() - quantity);
        cds_kys->fieldByName(u"xz").setString(QStringLiteral("0"));
        cds_kys->post();
    }
    cds_kys->setFiltered(filtered);
    CDS_delta->deleteRecord();
}

void TFrmOutStoreMusterFreight::btnFilterClick()
{
    QStringList parts;
    const QString area = cbArea->currentText().trimmed();
    QString areaCode;
    // The box is editable, so the start of a name is enough; the first area type that begins with
    // the text, letter case ignored, supplies the code.
    if (!area.isEmpty() && CDS_Main->isActive())
        for (CDS_Main->first(); !CDS_Main->eof(); CDS_Main->next())
            if (presentText(*CDS_Main, "AreaTypeName").startsWith(area, Qt::CaseInsensitive)) {
                areaCode = presentText(*CDS_Main, "AreaTypeCode");
                break;
            }
    if (!areaCode.isEmpty())
        parts << QStringLiteral("spare2=%1").arg(quotedSql(areaCode));
    const int nature = cbNature->currentIndex();
    const QString natureText = cbNature->currentText().trimmed();
    if (nature >= 0 && nature < int(std::size(Natures)) && !natureText.isEmpty())
        parts << QStringLiteral("xzdm='%1'").arg(nature + 1);
    if (parts.isEmpty()) {
        lblFilter->setText(QStringLiteral("全部"));
        return;
    }
    filterSenders(parts);
    QString caption;
    if (!areaCode.isEmpty())
        caption = QStringLiteral("区域类型_") + area;
    // parts holds more than the area accounts for exactly when a nature condition was added.
    if (!natureText.isEmpty() && parts.size() > (areaCode.isEmpty() ? 0 : 1))
        caption += (caption.isEmpty() ? QStringLiteral("区域类型_") : QStringLiteral("、区域类型_")) + natureText;
    lblFilter->setText(caption);
}

void TFrmOutStoreMusterFreight::btnAllClick()
{
    filterSenders({});
    lblFilter->setText(QStringLiteral("全部"));
}

// Remembers the conditions so that btnOKClick can apply them again for the next receiving
// warehouse, and always adds that a warehouse can't send to itself. The receiving code is read
// from edtInStore at the time of the call, so a change of that box takes effect only after another
// call.
void TFrmOutStoreMusterFreight::filterSenders(const QStringList& conditions)
{
    m_conditions = conditions;
    cds_kys->setFiltered(false);
    cds_kys->setFilter((QStringList(conditions) << QStringLiteral("ckdm<>") + quotedSql(edtInStore->text().trimmed()))
                           .join(QStringLiteral(" and ")));
    cds_kys->setFiltered(true);
}

// This receiving warehouse's lines into the document, then the next receiving warehouse, or the end.
void TFrmOutStoreMusterFreight::btnOKClick()
{
    if (DocOutLines == nullptr || DocInStores == nullptr || DocInLines == nullptr || DocCurrOutLines == nullptr)
        return;
    CDS_delta->checkBrowseMode();
    DocOutLines->checkBrowseMode();
    // The document's rows of this receiving warehouse become the line list: kept rows changed in
    // place, the others removed, new ones appended.
    DocOutLines->disableControls();
    // Removes the document's rows whose sender is no longer in the working copy. The cursor
    // advances only when nothing was deleted, because a deletion already brings up the following
    // row. Rows of other goods or receiving warehouses aren't touched.
    for (DocOutLines->first(); !DocOutLines->eof();) {
        if (ofThisLine(*DocOutLines, true)
            && !CDS_delta->locate(QStringLiteral("OutStoreCode"), presentText(*DocOutLines, "OutStoreCode")))
            DocOutLines->deleteRecord();
        else
            DocOutLines->next();
    }
    for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next()) {
        const QString sender = presentText(*CDS_delta, "OutStoreCode");
        // The key of a document row here is goods, receiving warehouse and sender. The line number
        // isn't part of it, so a kept row can take over a changed one.
        if (LocateFreightRow(*DocOutLines, [this, &sender](kv::DataSet& row) {
                return ofThisLine(row, true) && same(row, "OutStoreCode", sender);
            })) {
            DocOutLines->edit();
        } else {
            DocOutLines->append();
        }
        for (const char* name : LineFields) {
            const kv::Field to = DocOutLines->findField(name);
            // Lookup and calculated fields get their values from elsewhere, so only stored ones
            // are written.
            if (to.isValid() && to.kind() == kv::FieldKind::Data)
                DocOutLines->fieldByName(name).setValue(CDS_delta->fieldByName(name).value());
        }
        if (const kv::Field name = DocOutLines->findField(u"OutStoreName");
            name.isValid() && name.kind() == kv::FieldKind::Data)
            DocOutLines->fieldByName(u"OutStoreName").setString(presentText(*CDS_delta, "OutStoreName"));
        DocOutLines->post();
    }
    DocOutLines->first();
    DocOutLines->enableControls();
    // Marks the receiving warehouse as done when it has at least one line, and as open again when
    // all were deleted. The same mark goes to DocInStores and to the matching row of DocInLines.
    const QString saved = CDS_delta->isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    DocInStores->edit();
    DocInStores->fieldByName(u"instoresave").setString(saved);
    DocInStores->post();
    // Must run before InStoreNo moves on below, or the mark would land on the next receiving
    // warehouse.
    if (DocInLines->locate(QStringLiteral("spxh;instorexh"), QVariantList{ProductLineNo, InStoreNo})) {
        DocInLines->edit();
        DocInLines->fieldByName(u"instoresave").setString(saved);
        DocInLines->post();
    }
    CopyFreightRows(*CDS_delta, *DocCurrOutLines);
    // recNo counts from zero: of three receiving warehouses the last has 2, which ends the window
    // with mrOk.
    if (DocInStores->recNo() >= DocInStores->recordCount() - 1) {
        setModalResult(kv::mrOk);
        return;
    }
    DocInStores->next();
    InStoreNo = DocInStores->fieldByName(u"instorexh").asInteger();
    edtInStore->setText(presentText(*DocInStores, "instorecode"));
    edtInStoreName->setText(presentText(*DocInStores, "InStoreName"));
    showPosition();
    // Warehouses with nothing left to plan leave the list; the marks start afresh.
    cds_kys->setFiltered(false);
    cds_kys->disableControls();
    for (cds_kys->first(); !cds_kys->eof();) {
        // Planned quantities cover all receiving warehouses, so a sender with 5 usable and 5
        // planned has nothing for the next one, while one with 4 planned stays.
        if (cds_kys->fieldByName(u"s_kys").asFloat() == cds_kys->fieldByName(u"ydcs").asFloat()) {
            cds_kys->deleteRecord();
            continue;
        }
        if (presentText(*cds_kys, "xz") != u"0") {
            cds_kys->edit();
            cds_kys->fieldByName(u"xz").setString(QStringLiteral("0"));
            cds_kys->post();
        }
        cds_kys->next();
    }
    // edtInStore already holds the new code, so this hides the new receiving warehouse and keeps
    // the operator's area and nature choice.
    filterSenders(m_conditions);
    cds_kys->first();
    cds_kys->enableControls();
    // The working copy is filled from what DocCurrOutLines holds after DocInStores has moved;
    // nothing in this method refills that set after the move.
    CopyFreightRows(*DocCurrOutLines, *CDS_delta);
}

// Closing frees the window, so ShowOutStoreTransfer ends it with close and doesn't delete it
// itself.
void TFrmOutStoreMusterFreight::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// SQL text that limits the senders to the warehouses listed for the operator in UserListMX. It
// starts with " and " so that it can be appended to an existing condition; an empty result adds no
// limit, as for a user whose URLB is 1.
QString OperatorWarehouseCondition()
{
    kv::MainWindow* main = kv::mainWindow();
    if (main == nullptr)
        return {};
    kv::DataSet& user = main->userList();
    if (user.isActive() && !user.isEmpty() && presentText(user, "URLB") == u"1")
        return {};
    return QStringLiteral(" and ckdm in (Select CKDM From UserListMX Where ULDM=%1)").arg(quotedSql(main->UserCode));
}

bool TFrmOutStoreMusterFreight::Prepare(QObject* opener)
{
    // findChild compares object names with letter case, so spellings such as CDS_main and
    // Cds_InStore must match the opener's exactly.
    const auto set = [opener](const char* name) { return opener->findChild<kv::DataSet*>(QString::fromLatin1(name)); };
    kv::DataSet* header = set("CDS_main");
    kv::DataSet* lines = set("cds_Instore_1");
    DocInStores = set("Cds_InStore");
    DocOutLines = set("CDS_delta");
    DocCurrOutLines = set("cds_CurrOutSt");
    DocInLines = set("Cds_Inst");
    for (kv::DataSet* rows : {header, lines, DocInStores, DocOutLines, DocCurrOutLines, DocInLines})
        if (rows == nullptr || !rows->isActive())
            return false;
    if (lines->isEmpty() || DocInStores->isEmpty())
        return false;
    BillNo = presentText(*header, "DJBH");
    // The product line and the first receiving warehouse are the rows the opener's sets currently
    // stand on, so the work starts there and not necessarily at the first row.
    ProductLineNo = lines->fieldByName(u"spxh").asInteger();
    InStoreNo = DocInStores->fieldByName(u"instorexh").asInteger();
    const std::pair<QLineEdit*, QString> boxes[] = {
        {edtProductID, presentText(*lines, "productid")},
        {edtProductName, presentText(*lines, "productName")},
        {edtColour, presentText(*lines, "spproperty1")},
        {edtColourName, presentText(*lines, "gg1MC")},
        {edtSize, presentText(*lines, "spproperty2")},
        {edtSizeName, presentText(*lines, "gg2MC")},
        {edtInStore, presentText(*DocInStores, "instorecode")},
        {edtInStoreName, presentText(*DocInStores, "InStoreName")},
    };
    for (const auto& [box, value] : boxes)
        box->setText(value);
    // Comes last because it reads the boxes filled just above.
    LoadSenders(OperatorWarehouseCondition());
    return true;
}

void ShowOutStoreTransfer(QObject* opener)
{
    QPointer<TFrmOutStoreMusterFreight>& window = openWindow();
    // Only one such window exists at a time; a further call while it is open does nothing.
    if (window)
        return;
    window = new TFrmOutStoreMusterFreight;
    bool ready = false;
    try {
        ShowWaitMessage(QStringLiteral("请稍等"));
        ready = window->Prepare(opener);
        ShowWaitMessage(QString());
    } catch (...) {
        // An exception must leave neither the wait message on screen nor a window registered,
        // which would block every later call. The caller still receives the exception.
        ShowWaitMessage(QString());
        window->close();
        window = nullptr;
        throw;
    }
    if (ready)
        window->showModal();
    // Reached after the modal run and also when Prepare returned false, in which case the window
    // closes without having been shown. Clearing the pointer afterwards makes the next call
    // independent of when the closed window is really destroyed.
    if (window)
        window->close();
    window = nullptr;
}

KV_REGISTER_CLASS(TFrmOutStoreMusterFreight)
