/*
 * Shows a copied selection of a batch transfer's transfer-out rows in a read-only grid with totals
 * and exports that grid to a workbook. FreightViewButtons makes three buttons whose actions differ
 * only in the row test and header texts they hand to one shared routine. That routine makes the
 * window, has OpenRows copy the passing rows into the window's own set, and shows it modally. The
 * names in the grid come from cached tables through lookup and calculated fields.
 */
#include "UWholeMusterFreightListLook.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

#include "FreightRowsUnit.h"
#include "TransferHelpers_p.h"

namespace {

// Holds the window while it is shown. A QPointer turns null by itself when its object is deleted,
// so it cannot point to a window that freed itself on closing.
QPointer<TWholeMusterFreightListLook>& openView()
{
    static QPointer<TWholeMusterFreightListLook> view;
    return view;
}

} // namespace

TWholeMusterFreightListLook::TWholeMusterFreightListLook()
{
    setObjectName(QStringLiteral("WholeMusterFreightListLook"));
    setCaption(QStringLiteral("批量调货单指定单号明细查看"));
    resize(980, 520);
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_Main = set("CDS_Main");
    SpProperty1 = set("SpProperty1");
    SpList = set("SpList");
    StorageList = set("StorageList");
    guige1 = set("guige1");
    guige2 = set("guige2");
    for (const auto& [table, cache] :
         {std::pair{SpProperty1, "SpProperty1"}, std::pair{SpList, "SpList"}, std::pair{StorageList, "StorageList"},
          std::pair{guige1, "guige1"}, std::pair{guige2, "guige2"}})
        LoadCacheTable(*table, QString::fromLatin1(cache), QString::fromLatin1(cache) + QStringLiteral("内存表加载"));
    // Adds a text field to each shown row: the row's key is searched in fromKey of the given
    // table, and the result column is displayed.
    const auto lookup = [this](const char* name, kv::DataSet* from, const char* key, const char* fromKey,
                               const char* result) {
        CDS_Main->addLookupField(QString::fromLatin1(name), kv::FieldType::String, 60, from, QString::fromLatin1(key),
                                 QString::fromLatin1(fromKey), QString::fromLatin1(result));
    };
    lookup("InstoreName", StorageList, "InStoreCode", "StorageID", "StorageName");
    lookup("OutStoreName", StorageList, "OutStoreCode", "StorageID", "StorageName");
    lookup("ProductName", SpList, "ProductID", "ProductID", "ProductName");
    lookup("GG1MC", guige1, "SpProperty1", "GGDM", "GGMC");
    lookup("GG2MC", guige2, "SpProperty2", "GGDM", "GGMC");
    // The product's class (its SpProperty1 in the product list) and the class's name.
    CDS_Main->addCalcField(QStringLiteral("dldm"), kv::FieldType::String, 20);
    CDS_Main->addCalcField(QStringLiteral("dlmc"), kv::FieldType::String, 60);
    // Two different fields are called SpProperty1 here: the row's own is the colour code shown as
    // 颜色码, while the one read from the product list is the class. If the product list is closed or
    // lacks that field, or the product is not found, both calculated fields stay empty.
    CDS_Main->setOnCalcFields([this](kv::DataSet& row) {
        QString code;
        if (SpList->isActive() && SpList->findField(u"SpProperty1").isValid())
            code = SpList
                       ->lookup(QStringLiteral("ProductID"), {presentText(row, "ProductID")},
                                QStringLiteral("SpProperty1"))
                       .toString()
                       .trimmed();
        row.fieldByName(u"dldm").setString(code);
        row.fieldByName(u"dlmc").setString(
            code.isEmpty() || !SpProperty1->isActive()
                ? QString()
                : SpProperty1->lookup(QStringLiteral("GGDM"), {code}, QStringLiteral("GGMC")).toString());
    });

    auto* layout = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    // Each box takes the column after its label, so starts at 0, 2 and 4 put the boxes in columns
    // 1, 3 and 5. The stretch factors below then give the product box twice the spare width of the
    // warehouse box.
    const auto box = [this, header](const char* name, const char* label, int column, int span) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        header->addWidget(new QLabel(QString::fromUtf8(label), this), 0, column);
        header->addWidget(edit, 0, column + 1, 1, span);
        return edit;
    };
    edtDJBH = box("edtDJBH", "单据号", 0, 1);
    edtProduct = box("edtProduct", "商品", 2, 1);
    edtInStore = box("edtInStore", "调入仓库", 4, 1);
    header->setColumnStretch(3, 2);
    header->setColumnStretch(5, 1);
    layout->addLayout(header);

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    for (const auto& [field, title] :
         {std::pair{"InStoreCode", "调入仓代码"}, std::pair{"InstoreName", "调入仓名称"},
          std::pair{"OutStoreCode", "调出仓代码"}, std::pair{"OutStoreName", "调出仓名称"},
          std::pair{"dldm", "大类代码"}, std::pair{"dlmc", "大类名称"}, std::pair{"ProductID", "商品代码"},
          std::pair{"ProductName", "商品名称"}, std::pair{"SpProperty1", "颜色码"}, std::pair{"GG1MC", "颜色名"},
          std::pair{"SpProperty2", "尺码"}, std::pair{"GG2MC", "尺码名"}, std::pair{"SL", "数量"},
          std::pair{"BZJ", "标准价"}, std::pair{"ZK", "折扣"}, std::pair{"DJ", "单价"}, std::pair{"JE", "金额"},
          std::pair{"BZJE", "标准金额"}})
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 80);
    DBGridEh1->setFooterRowCount(1);
    QList<int> sums;
    // The columns are found by field name, so this must run after they have been added; moving a
    // column in the list above needs no change here.
    for (const auto& [field, format] : {std::pair{"SL", "0"}, std::pair{"JE", "0.00"}, std::pair{"BZJE", "0.00"}}) {
        const int column = DBGridEh1->columnOfField(QString::fromLatin1(field));
        DBGridEh1->setFooter(column, kv::FooterKind::Sum, QString::fromLatin1(format));
        sums << column;
    }
    // The list is captured by value because the handler is called long after the constructor has
    // returned. The three summed columns, 数量, 金额 and 标准金额, get their own background.
    DBGridEh1->setOnCellParams([sums](int, int column, kv::GridCellParams& params) {
        if (sums.contains(column))
            params.background = QColor(224, 232, 91);
    });
    DBGridEh1->setDataSet(CDS_Main);
    layout->addWidget(DBGridEh1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RzBitBtn1 = new QPushButton(QStringLiteral("导出"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("退出"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
    // The window closes after the export, and also when the file dialog was cancelled, since
    // RzBitBtn1Click then simply returns.
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] {
        kv::guard([this] { RzBitBtn1Click(); });
        setModalResult(kv::mrCancel);
    });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
}

TWholeMusterFreightListLook::~TWholeMusterFreightListLook() = default;

// Replaces the window's rows with those of lines that pass the test. The grid works on this copy,
// so sorting it leaves the order of the document's own set alone.
void TWholeMusterFreightListLook::OpenRows(kv::DataSet& lines, const std::function<bool(kv::DataSet&)>& passes)
{
    // The condition is never true, so the query brings the table's columns without a row, and the
    // rows come from the document in memory, including ones not yet saved.
    GetBasalData(*CDS_Main, QStringLiteral("select  * from WholeTransferManagent_Out where 1<>1"));
    CopyFreightRows(lines, *CDS_Main, passes);
    // The copied rows are taken as the unchanged state, so they do not count as edits of this set.
    CDS_Main->acceptChanges();
    // Groups the rows by receiving warehouse and, within one, by line number. The cursor is put on
    // the first row afterwards, as the order decides which row that is.
    CDS_Main->setIndexFieldNames(QStringLiteral("InStoreCode;spxh"));
    CDS_Main->first();
}

// Every row of the grid as a sheet of an .xls workbook, handed to the desktop's program.
void TWholeMusterFreightListLook::RzBitBtn1Click()
{
    QString path = kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)"));
    if (path.isEmpty())
        return;
    // The ending is tested without regard to case: report becomes report.xls, REPORT.XLS stays as
    // it is, and report.xlsx becomes report.xlsx.xls.
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += QStringLiteral(".xls");
    ExportGridToXls(*DBGridEh1, path, QString(), caption());
}

void TWholeMusterFreightListLook::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// Builds the group box for the caller to place in a layout; the parent owns it. The sources are
// copied into the button actions and read at each press, so a view always follows the row that is
// current then, and the data sets must still exist when a button is pressed.
QGroupBox* FreightViewButtons(QWidget* parent, const FreightViewSources& sources)
{
    auto* group = new QGroupBox(QStringLiteral("查看调货明细"), parent);
    group->setObjectName(QStringLiteral("grpFreightViews"));
    auto* row = new QHBoxLayout(group);
    // The view made once and shown modally; it frees itself when it closes.
    const auto show = [sources](const std::function<bool(kv::DataSet&)>& passes, const QString& product,
                                const QString& store) {
        // Without an open set of transfer-out rows a press does nothing, and no window is made.
        if (sources.outLines == nullptr || !sources.outLines->isActive())
            return;
        sources.outLines->checkBrowseMode();
        QPointer<TWholeMusterFreightListLook>& view = openView();
        if (!view)
            view = new TWholeMusterFreightListLook;
        view->OpenRows(*sources.outLines, passes);
        // The number comes from a callable, so the view shows the document number as it is at the
        // press; without one the box stays empty.
        view->edtDJBH->setText(sources.number ? sources.number() : QString());
        view->edtProduct->setText(product);
        view->edtInStore->setText(store);
        view->showModal();
        // The window may already be gone when showModal returns, which the pointer then shows as
        // null.
        if (view)
            view->close();
        // Cleared by hand as well, so the next press makes a new window even if the closed one has
        // not been deleted yet.
        view = nullptr;
    };
    // Codes that differ only in case count as equal, so p01 in the product lines finds P01 in the
    // transfer-out rows.
    const auto same = [](kv::DataSet& row, const char* field, const QString& value) {
        return presentText(row, field).compare(value, Qt::CaseInsensitive) == 0;
    };
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> action;
    } buttons[] = {
        {"btnViewProduct", "按选中调货商品",
         [sources, show, same] {
             kv::DataSet* lines = sources.productLines;
             if (lines == nullptr || !lines->isActive() || lines->isEmpty())
                 return;
             // The codes are read once, before the window opens, and captured by value in the row
             // test, so the test does not depend on the product set's cursor.
             const QString product = presentText(*lines, "productid");
             const QString colour = presentText(*lines, "spproperty1");
             const QString size = presentText(*lines, "spproperty2");
             // Gives for example [P01]Shirt_[03]Red_[L]Large. All six texts go in with one arg
             // call, so a percent sign in a product name is not taken for a placeholder.
             const QString caption = QStringLiteral("[%1]%2_[%3]%4_[%5]%6")
                                         .arg(product, presentText(*lines, "productName"), colour,
                                              presentText(*lines, "gg1MC"), size, presentText(*lines, "gg2MC"));
             show(
                 [=](kv::DataSet& row) {
                     return same(row, "ProductID", product) && same(row, "SpProperty1", colour)
                            && same(row, "SpProperty2", size);
                 },
                 caption, QString());
         }},
        {"btnViewInStore", "按选中调入仓库",
         [sources, show, same] {
             kv::DataSet* stores = sources.inStores;
             if (stores == nullptr || !stores->isActive() || stores->isEmpty())
                 return;
             // Only the receiving warehouse is tested, so the view spans all products going there,
             // and the product box stays empty.
             const QString store = presentText(*stores, "instorecode");
             show([=](kv::DataSet& row) { return same(row, "InStoreCode", store); }, QString(),
                  QStringLiteral("[%1]%2").arg(store, presentText(*stores, "InStoreName")));
         }},
        {"btnViewAll", "全                 部",
         [show] { show([](kv::DataSet&) { return true; }, QString(), QString()); }},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), group);
        button->setObjectName(QString::fromLatin1(b.name));
        row->addWidget(button);
        // The action is copied into the connection because the table of buttons is a local that
        // ends with this function. The guard runs around each press, not around the building of
        // the buttons.
        kv::connect(button, &QPushButton::clicked, group, [action = b.action] { kv::guard(action); });
    }
    return group;
}
