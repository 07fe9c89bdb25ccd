#include "kv/framework/ExcelDataImportUnit.h"

#include <exception>

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/excel/SheetReader.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DataGrid.h"

namespace {

constexpr int LeadingColumns = 5;
constexpr int TextWidth = 80;
constexpr int SizeWidth = 25;

// The rows whose third column holds a value other than an empty text.
kv::RecordSet keptRows(const kv::RecordSet& sheet)
{
    kv::RecordSet kept(sheet.columns());
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (sheet.isNull(row, 2) || sheet.textAt(row, 2).isEmpty())
            continue;
        const int to = kept.appendRow();
        for (int col = 0; col < sheet.columnCount(); ++col)
            if (!sheet.isNull(row, col))
                kept.setValue(to, col, sheet.valueAt(row, col));
    }
    return kept;
}

// "尺码|" and the name at each size row 1..rows of the position, a blank (row 1) or "_" where the
// position has none.
QString sizeTitle(kv::DataSet& sizes, int position, int rows)
{
    QString title = QStringLiteral("尺码|");
    for (int r = 1; r <= rows; ++r) {
        const QVariant name = sizes.lookup(QStringLiteral("GGWZ2;GGWZ1"), {position, r}, QStringLiteral("GGMC"));
        if (!name.isNull())
            title += name.toString();
        else
            title += r == 1 ? QStringLiteral(" ") : QStringLiteral("_");
        title += u'|';
    }
    title.chop(1);
    return title;
}

} // namespace

TExcelDataImport::TExcelDataImport(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("ExcelDataImport"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setCaption(QStringLiteral("Excel数据导入界面"));

    Label1 = new QLabel(QStringLiteral("Excel数据导入界面"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    ADO_ExcelData = new kv::DataSet(QStringLiteral("ADO_ExcelData"), this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setDataSet(ADO_ExcelData);
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("导入Excel数据"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("加载当前数据"));
    RzBitBtn3 = kv::createButton(this, "RzBitBtn3", QStringLiteral("退出当前界面"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(DBGridEh1, 1);
    layout->addLayout(buttons);
    resize(940, 500);

    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TExcelDataImport::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TExcelDataImport::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TExcelDataImport::RzBitBtn3Click);
}

TExcelDataImport::~TExcelDataImport() = default;

QString TExcelDataImport::scratchFile() { return kv::programFile(u"CacheData/ExcelData.dat"); }

void TExcelDataImport::doShow() { kv::centreOnMainForm(*this); }

void TExcelDataImport::OpenExcelSheet(kv::DataSet& query, const QString& path)
{
    query.close();
    query.open(kv::readSheetTable(path, QStringLiteral("Sheet1")));
}

void TExcelDataImport::RzBitBtn1Click()
{
    const QString path = kv::openFileDialog(QString(), QString(), QStringLiteral("*.*"));
    if (path.isEmpty())
        return;
    std::exception_ptr failure;
    {
        kv::DataSet query;
        try {
            OpenExcelSheet(query, path);
            if (query.fieldCount() < 3)
                throw kv::EDatabaseError(
                    QStringLiteral("The sheet Sheet1 of %1 has fewer than three columns").arg(path));
            QDir().mkpath(kv::programFile(u"CacheData"));
            // Written beside the file and renamed over it: a failed import leaves the last one whole.
            kv::saveRecordSet(keptRows(*query.recordSet()), scratchFile());
        } catch (...) {
            failure = std::current_exception();
        }
        query.close();
    }
    ADO_ExcelData->close();
    ADO_ExcelData->open(kv::loadRecordSet(scratchFile()));
    if (failure)
        std::rethrow_exception(failure);
    rebuildColumns();
}

void TExcelDataImport::rebuildColumns()
{
    ADO_ExcelData->disableControls();
    // The grid follows the data set again even when a short sheet stops the rebuild.
    struct Enable {
        kv::DataSet* set;
        ~Enable() { set->enableControls(); }
    } enable{ADO_ExcelData};
    DBGridEh1->setFooterRowCount(0);
    DBGridEh1->clearColumns();

    kv::DataSet sizes;
    OpenServerQuery(
        QStringLiteral("SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2"),
        QString(), sizes);
    const int rows = sizes.fieldByName(u"GGWZ1").asInteger();
    const int positions = sizes.fieldByName(u"GGWZ2").asInteger();
    OpenServerQuery(QStringLiteral("SELECT GGDM,GGMC, GGWZ1,GGWZ2 FROM GUIGE2 ORDER BY GGWZ1,GGWZ2"), QString(), sizes);

    const auto add = [&](int field, const QString& title, int width) {
        kv::GridColumn column;
        column.fieldName = ADO_ExcelData->field(field).name();
        column.title = title.isEmpty() ? column.fieldName : title;
        column.width = width;
        DBGridEh1->addColumn(column);
    };
    for (int i = 0; i < LeadingColumns; ++i)
        add(i, QString(), TextWidth);
    for (int i = 1; i <= positions; ++i)
        add(LeadingColumns - 1 + i, sizeTitle(sizes, i, rows), SizeWidth);
    const int last = ADO_ExcelData->fieldCount() - 1;
    add(last - 1, QString(), TextWidth);
    add(last, QString(), TextWidth);
    DBGridEh1->setTitleButtons(true);
}

void TExcelDataImport::RzBitBtn2Click()
{
    if (!ADO_ExcelData->isActive() || ADO_ExcelData->isEmpty()) {
        kv::messageDlg(QStringLiteral("当前无数据导入，不可加载"), kv::MessageKind::Warning, kv::MessageButtons::Ok);
        return;
    }
    setModalResult(kv::mrOk);
}

void TExcelDataImport::RzBitBtn3Click() { setModalResult(kv::mrCancel); }
