/*
 * Runs one stored procedure for two stock ledgers and shows its rows in a grid whose columns are
 * rebuilt on each run. The two check boxes give a level from 0 to 3, and that one index picks the
 * data set, the kind code and the layout name. A run closes the four sets, declares the chosen
 * set's fields if it has none, builds columns from them, opens the query and then loads the stored
 * layout. Derived forms add figures through declareFields and head them through groupTitle.
 * StorageCondition, ProductCondition and ListName carry state between the pickers, the run and the
 * layout menu.
 */
#include "StorageLedgerBaseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DataGrid.h"

#include "PickManyUnit.h"

namespace warehouse {

namespace {

// Only Backspace and Enter reach a picker's edit.
class PickerKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, so text typed by hand can't drift from the condition the
    // picker stored. Other events pass through unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Backspace && key != Qt::Key_Return && key != Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString LedgerFieldCaption(const QString& field)
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("Ckdm"), QStringLiteral("仓库代码")},
        {QStringLiteral("Ckmc"), QStringLiteral("仓库名称")},
        {QStringLiteral("djbh"), QStringLiteral("单据编号")},
        {QStringLiteral("djrq"), QStringLiteral("单据日期")},
        {QStringLiteral("djlx"), QStringLiteral("类型")},
        {QStringLiteral("ProductID"), QStringLiteral("商品代码")},
        {QStringLiteral("ProductName"), QStringLiteral("商品名称")},
        {QStringLiteral("Spproperty1"), QStringLiteral("颜色代码")},
        {QStringLiteral("Spproperty2"), QStringLiteral("尺码代码")},
        {QStringLiteral("SX2MC"), QStringLiteral("尺码")},
    };
    // A field that is not in the table gets its own name as caption. The lookup is case-sensitive,
    // so the spelling must match the keys above.
    return captions.value(field, field);
}

// m_params is a reference, so the parameters must outlive the form; both ledgers pass
// namespace-level constants. The widgets and data sets exist once this constructor ends, which
// lets a derived constructor use grd1 and levelSet. The virtual hooks are first needed by a run
// and must not be called from here, where the derived part does not exist yet.
TStorageLedgerBase::TStorageLedgerBase(const LedgerParams& params) : m_params(params)
{
    setObjectName(QString::fromLatin1(params.formName));
    setCaption(QString::fromUtf8(params.caption));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    Ado_Pro = new kv::DataSet(QStringLiteral("Ado_Pro"), this);
    Ado_Pro_Col = new kv::DataSet(QStringLiteral("Ado_Pro_Col"), this);
    Ado_Pro_Size = new kv::DataSet(QStringLiteral("Ado_Pro_Size"), this);
    Ado_Pro_Col_Size = new kv::DataSet(QStringLiteral("Ado_Pro_Col_Size"), this);
    ADO_Price = new kv::DataSet(QStringLiteral("ADO_Price"), this);
    ADOQ = new kv::DataSet(QStringLiteral("ADOQ"), this);
    buildLayout();
}

TStorageLedgerBase::~TStorageLedgerBase() = default;

void TStorageLedgerBase::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QGridLayout;
    layout->addLayout(panel);
    const auto label = [this, panel](const char* text, int row, int column) {
        panel->addWidget(new QLabel(QString::fromUtf8(text), this), row, column);
    };
    auto* keys = new PickerKeys(this);
    edt1 = new kv::ButtonEdit(this);
    edt1->setObjectName(QStringLiteral("edt1"));
    edt1->installEventFilter(keys);
    edt2 = new kv::ButtonEdit(this);
    edt2->setObjectName(QStringLiteral("edt2"));
    edt2->installEventFilter(keys);
    dpt1 = new QDateEdit(this);
    dpt1->setObjectName(QStringLiteral("dpt1"));
    dpt2 = new QDateEdit(this);
    dpt2->setObjectName(QStringLiteral("dpt2"));
    for (QDateEdit* d : {dpt1, dpt2}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
    }
    cbx1 = new QComboBox(this);
    cbx1->setObjectName(QStringLiteral("cbx1"));
    // The first item becomes current, so a run counts confirmed documents unless the user changes
    // it. kindCode compares the second text literally.
    cbx1->addItems({QStringLiteral("已确认"), QStringLiteral("全部")});
    cbx2 = new QComboBox(this);
    cbx2->setObjectName(QStringLiteral("cbx2"));
    chk1 = new QCheckBox(QStringLiteral("颜色"), this);
    chk1->setObjectName(QStringLiteral("chk1"));
    chk2 = new QCheckBox(QStringLiteral("尺码"), this);
    chk2->setObjectName(QStringLiteral("chk2"));
    label("仓库：", 0, 0);
    panel->addWidget(edt1, 0, 1);
    label("商品：", 0, 2);
    panel->addWidget(edt2, 0, 3);
    label("起始日：", 0, 4);
    panel->addWidget(dpt1, 0, 5);
    label("结束日：", 0, 6);
    panel->addWidget(dpt2, 0, 7);
    label("状态：", 1, 0);
    panel->addWidget(cbx1, 1, 1);
    label("价格选定：", 1, 2);
    panel->addWidget(cbx2, 1, 3);
    panel->addWidget(chk1, 1, 4);
    panel->addWidget(chk2, 1, 5);

    // Takes the address of the member pointer, so the created button is stored in the form's own
    // field before the signals are connected below.
    const auto button = [this, panel](QToolButton** b, const char* name, const char* caption, int column) {
        *b = new QToolButton(this);
        (*b)->setObjectName(QString::fromLatin1(name));
        (*b)->setText(QString::fromUtf8(caption));
        panel->addWidget(*b, 1, column);
    };
    button(&RzBitBtn1, "RzBitBtn1", "统计", 6);
    button(&RzBitBtn2, "RzBitBtn2", "关闭", 7);
    button(&RzMenuButton1, "RzMenuButton1", "菜单操作", 8);
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    menu = new QMenu(RzMenuButton1);
    for (const auto& [action, name, caption] :
         {std::tuple{&EXCEL1, "EXCEL1", "导出EXCEL"}, std::tuple{&N3, "N3", "显示格式"},
          std::tuple{&N4, "N4", "保存格式"}, std::tuple{&N6, "N6", "清除格式"}}) {
        *action = menu->addAction(QString::fromUtf8(caption));
        (*action)->setObjectName(QString::fromLatin1(name));
    }
    RzMenuButton1->setMenu(menu);

    // The grid starts without columns or a data set; RzBitBtn1Click supplies both.
    grd1 = new kv::DataGrid(QStringLiteral("grd1"), this);
    grd1->setReadOnly(true);
    grd1->setRowSelect(true);
    grd1->setRowIndicator(true);
    layout->addWidget(grd1, 1);

    kv::connect(edt1, &kv::ButtonEdit::buttonClicked, this, [this] { edt1PropertiesButtonClick(); });
    kv::connect(edt2, &kv::ButtonEdit::buttonClicked, this, [this] { edt2PropertiesButtonClick(); });
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { EXCEL1Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    kv::connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    kv::connect(N6, &QAction::triggered, this, [this] { N6Click(); });
}

kv::DataSet* TStorageLedgerBase::levelSet(int index) const
{
    // The order matches levelIndex and LedgerParams::levels: plain, colour, size, both. The index
    // is not checked and must be 0 to 3.
    kv::DataSet* sets[] = {Ado_Pro, Ado_Pro_Col, Ado_Pro_Size, Ado_Pro_Col_Size};
    return sets[index];
}

void TStorageLedgerBase::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TStorageLedgerBase::doShow()
{
    const QDate today = QDate::currentDate();
    // addMonths keeps the date valid, so from the 31st of a month it falls back to the last day of
    // a shorter previous month.
    dpt1->setDate(today.addMonths(-1));
    dpt2->setDate(today);
    try {
        kv::MainWindow* main = kv::mainWindow();
        // Administrators and holders of the price right may pick any price except CostPrice; other
        // users get the four OutPrice entries. The main window may be absent, in which case the
        // right alone decides.
        const bool allPrices =
            (main && main->IsAdministrator) || HoldsRightsItem(QString::fromLatin1(m_params.priceRight));
        OpenServerQuery(QStringLiteral("Select * from VW_PriceList where 1=1 ")
                            + (allPrices ? QStringLiteral(" and PriceName<>'CostPrice'")
                                         : QStringLiteral(" and PriceName in ('OutPrice1','OutPrice2','OutPrice3',"
                                                          "'OutPrice4')")),
                        QString(), *ADO_Price);
        // The box is emptied first so that showing the form again does not double the entries. The
        // trimmed PriceName is kept as item data because findData below and runStatement need the
        // bare name.
        cbx2->clear();
        for (ADO_Price->first(); !ADO_Price->eof(); ADO_Price->next())
            cbx2->addItem(ADO_Price->fieldByName(u"Caption").asString(),
                          ADO_Price->fieldByName(u"PriceName").asString().trimmed());
        // If the list has no OutPrice1, findData gives -1 and nothing is selected; runStatement
        // then sends an empty price name.
        cbx2->setCurrentIndex(cbx2->findData(QStringLiteral("OutPrice1")));
        EXCEL1->setVisible(HoldsRightsItem(QString::fromLatin1(m_params.exportRight)));
    } catch (const std::exception& e) {
        // A failure here is reported and the window stays open, with the price list possibly
        // unfilled.
        kv::messageBox(QStringLiteral("权限控制错误，原因是：") + QString::fromUtf8(e.what()), QStringLiteral("错误"),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
}

void TStorageLedgerBase::edt1PropertiesButtonClick()
{
    TStorageSel picker;
    PickMany(picker, QStringLiteral("仓库多选"), edt1, QStringLiteral(" and ckdm "), StorageCondition);
}

void TStorageLedgerBase::edt2PropertiesButtonClick()
{
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), edt2, QStringLiteral(" and ProductID "), ProductCondition);
}

// Colour counts 1 and size 2, so ticking size alone gives 2 and ticking both gives 3.
int TStorageLedgerBase::levelIndex() const { return (chk1->isChecked() ? 1 : 0) + (chk2->isChecked() ? 2 : 0); }

QString TStorageLedgerBase::kindCode() const
{
    // On the running ledger with only colour ticked, level 1 gives 16 for confirmed documents and
    // A16 for all of them.
    const LedgerLevel& level = m_params.levels[levelIndex()];
    return QString::fromLatin1(cbx1->currentText() == QStringLiteral("全部") ? level.allKind : level.kind);
}

QString TStorageLedgerBase::runStatement() const
{
    // The end date and both conditions share the second argument, split from each other by the
    // slash after the date. The conditions hold SQL of their own, so their quotes are doubled; a
    // single quote would end the argument early. The finished call has seven arguments: start
    // date, this text, price name, three empty ones and the kind code.
    const QString second = ShortDateText(dpt2->date()) + QLatin1Char('/') + doubledQuotes(StorageCondition)
                           + doubledQuotes(ProductCondition);
    return QStringLiteral("EXEC St_StorageDataAnalyse '") + ShortDateText(dpt1->date()) + QStringLiteral("','") + second
           + QStringLiteral("','") + cbx2->currentData().toString() + QStringLiteral("','','','") + kindCode()
           + QStringLiteral("'");
}

void TStorageLedgerBase::declareFields(kv::DataSet& set, bool colour, bool size)
{
    // Keys are declared as strings, the document date included, because buildColumns counts string
    // data fields to find where the figures begin. A derived class must call this first and add
    // its figures as another type.
    const auto key = [&set](const char* name, const QString& label) {
        set.addDataField(QString::fromLatin1(name), kv::FieldType::String, 60, label);
    };
    key("Ckdm", LedgerFieldCaption(QStringLiteral("Ckdm")));
    key("Ckmc", LedgerFieldCaption(QStringLiteral("Ckmc")));
    if (m_params.running) {
        key("djbh", LedgerFieldCaption(QStringLiteral("djbh")));
        key("djrq", LedgerFieldCaption(QStringLiteral("djrq")));
        key("djlx", LedgerFieldCaption(QStringLiteral("djlx")));
    }
    key("ProductID", LedgerFieldCaption(QStringLiteral("ProductID")));
    key("ProductName", LedgerFieldCaption(QStringLiteral("ProductName")));
    // The colour name is captioned differently in the two ledgers, which is why it is not in
    // LedgerFieldCaption.
    const QString colourName = m_params.running ? QStringLiteral("颜色") : QStringLiteral("颜色名称");
    if (colour) {
        key("Spproperty1", LedgerFieldCaption(QStringLiteral("Spproperty1")));
        key("SX1MC", colourName);
    }
    if (size) {
        key("Spproperty2", LedgerFieldCaption(QStringLiteral("Spproperty2")));
        key("SX2MC", LedgerFieldCaption(QStringLiteral("SX2MC")));
    }
}

bool TStorageLedgerBase::isColumnField(const QString&) const { return true; }

void TStorageLedgerBase::buildColumns(kv::DataSet& set)
{
    // Counts the key fields that lead the list. The period statistics have 4 without colour and
    // size, the running ledger has 7, and each ticked box adds 2.
    const int keys = [&] {
        int n = 0;
        for (const kv::FieldDef& def : set.fieldDefs())
            if (def.kind == kv::FieldKind::Data && def.type == kv::FieldType::String)
                ++n;
        return n;
    }();
    int index = 0;
    // The index moves on only for fields that are shown, so a skipped field leaves no gap in the
    // positions given to groupTitle.
    for (const kv::FieldDef& def : set.fieldDefs()) {
        if (!isColumnField(def.name))
            continue;
        kv::GridColumn column;
        column.fieldName = def.name;
        if (index < keys) {
            column.width = 80;
            column.title = def.displayLabel;
        } else {
            column.width = 60;
            // With 4 keys the fifth column has index 4 and so position 1. The bar separates the
            // group heading from the column's own title, and each figure gets a footer sum.
            column.title = groupTitle(index - keys + 1) + QLatin1Char('|') + def.displayLabel;
            column.footers = {kv::GridFooter{kv::FooterKind::Sum, {}, QStringLiteral("0.00"), {}}};
        }
        grd1->addColumn(column);
        ++index;
    }
}

void TStorageLedgerBase::RzBitBtn1Click()
{
    // The warehouse is the one condition a run insists on; an empty product edit is accepted.
    if (edt1->text().isEmpty()) {
        kv::messageBox(QStringLiteral("仓库不能为空，请选择！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        edt1->setFocus();
        return;
    }
    ShowWaitMessage(QStringLiteral("正在统计"));
    // The level is taken once, so the data set and the layout name chosen in finish belong to the
    // same run.
    const int level = levelIndex();
    kv::DataSet* set = levelSet(level);
    // Runs after success and after failure alike, so the wait message is cleared and the footer
    // row returns either way. ListName is set here, after the columns exist, because a stored
    // layout can only be applied to columns already in the grid.
    const auto finish = [&] {
        ListName = QString::fromUtf8(m_params.levels[level].listName);
        kv::guard([&] { LoadGridEhLayout(ADOQ, ListName, grd1); });
        grd1->setFooterRowCount(1);
        ShowWaitMessage(QString());
    };
    try {
        // All four sets are closed, not just the one about to open, so rows of an earlier level
        // are not kept. Each close is guarded on its own, so one failure does not skip the rest.
        for (int i = 0; i < 4; ++i)
            kv::guard([&] { levelSet(i)->close(); });
        grd1->setFooterRowCount(0);
        grd1->clearColumns();
        // A set belongs to one level for the life of the form, so its fields stay right for later
        // runs and are declared just once. The grid columns were cleared above and are built again
        // each time.
        if (!set->hasFieldDefs())
            declareFields(*set, chk1->isChecked(), chk2->isChecked());
        grd1->setDataSet(set);
        buildColumns(*set);
        OpenServerQuery(runStatement(), QString(), *set);
    } catch (...) {
        // Restores the window first and then passes the error on to the caller.
        finish();
        throw;
    }
    finish();
}

void TStorageLedgerBase::RzBitBtn2Click() { close(); }

void TStorageLedgerBase::EXCEL1Click()
{
    const QString path = kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)"));
    if (path.isEmpty())
        return;
    ExportGridToXls(*grd1, path, QString(), caption());
    kv::messageBox(QStringLiteral("数据导出成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                   kv::MessageKind::Information);
}

void TStorageLedgerBase::N3Click()
{
    // The period statistics have no columns before the first run gives ListName a value; the
    // running ledger opens the item list regardless.
    if (!m_params.running && ListName.isEmpty())
        return;
    ShowGridItems(grd1);
}

void TStorageLedgerBase::N4Click()
{
    // A data set on the grid means a run has been started, and with it ListName has been set for
    // the layout to be stored under.
    if (!grd1->dataSet())
        return;
    SaveGridLayout(ADOQ, ListName, grd1);
}

void TStorageLedgerBase::N6Click()
{
    // Takes the layout name of the last run, so it clears the layouts of that level of detail and
    // leaves the other three levels alone.
    ClearAllListLayouts(ADOQ, QStringLiteral(" where (clistname='") + ListName.trimmed() + QStringLiteral("') "));
}

} // namespace warehouse
