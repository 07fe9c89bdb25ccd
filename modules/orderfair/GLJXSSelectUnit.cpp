/*
 * Lets the user tick one participant of the current fair and hands it over as the current record
 * of Temp. The constructor loads the three name tables, showing the dialog runs btnQueryClick, and
 * that builds Temp by hand from the server's answer, a tick column and the looked-up names. A
 * double click goes to toggle, which flips the tick; btnOKClick filters Temp to the ticked rows
 * and closes the dialog when exactly one is left. The caller then reads the fields from Temp
 * before freeing the dialog.
 */
#include "GLJXSSelectUnit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

// The candidates' columns with their lookups (field, caption, table, key).
struct Column {
    const char* field;
    const char* caption;
};
constexpr Column kColumns[] = {
    {"CustomerID", "经销商代码"}, {"CustomerName", "经销商名称"}, {"QDDM", "渠道代码"}, {"QDMC", "渠道名称"},
    {"QYDM", "区域代码"},         {"QYMC", "区域名称"},           {"LBDM", "类别代码"}, {"LBMC", "类别名称"},
};

// Finds the row whose key equals the code and returns its name field: with Route, QDDM and the
// code Q1 it gives the QDMC of channel Q1. A closed table or an empty code gives an empty name, so
// a missing cache costs the names but not the list.
QString nameOf(kv::DataSet& table, const char* key, const QString& code, const char* name)
{
    if (!table.isActive() || code.isEmpty())
        return {};
    return table.lookup(QString::fromLatin1(key), {code}, QString::fromLatin1(name)).toString();
}

} // namespace

TfrmSelectGLJXS::TfrmSelectGLJXS(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("frmSelectGLJXS"));
    setCaption(QStringLiteral("关联经销商选择"));
    resize(720, 420);
    Temp = new kv::DataSet(QStringLiteral("Temp"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    StorageClass = new kv::DataSet(QStringLiteral("StorageClass"), this);
    // The name tables are loaded here, before doShow runs the first query, because btnQueryClick
    // looks up a channel, area and class name for each row.
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表"));
    LoadCacheTable(*Area, QStringLiteral("Area"), QStringLiteral("Area内存表"));
    LoadCacheTable(*StorageClass, QStringLiteral("StorageClass"), QStringLiteral("StorageClass内存表"));

    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    auto* fields = new QFormLayout;
    edtCode = new QLineEdit(this);
    edtCode->setObjectName(QStringLiteral("edtsp"));
    fields->addRow(QStringLiteral("经销商代码"), edtCode);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    fields->addRow(QStringLiteral("经销商名称"), edtName);
    search->addLayout(fields);
    btnQuery = new QPushButton(QStringLiteral("查询(&Q)"), this);
    btnQuery->setObjectName(QStringLiteral("btnQuery"));
    search->addWidget(btnQuery);
    search->addStretch();
    layout->addLayout(search);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    // The tick is an ordinary text column of Temp holding 0 or 1, which the grid draws as a check
    // box. The grid itself is read-only, so toggle is what changes it.
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("sel"), QStringLiteral("状态"), 40));
    for (const Column& c : kColumns)
        DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption), 90);
    DBGridEh1->setDataSet(Temp);
    layout->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("确定(&O)"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    kv::connect(btnQuery, &QPushButton::clicked, this, &TfrmSelectGLJXS::btnQueryClick);
    kv::connect(btnOK, &QPushButton::clicked, this, &TfrmSelectGLJXS::btnOKClick);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TfrmSelectGLJXS::toggle);
    setButtonModalResult(btnCancel, kv::mrCancel);
}

TfrmSelectGLJXS::~TfrmSelectGLJXS() = default;

void TfrmSelectGLJXS::doShow() { btnQueryClick(); }

// The current fair's participants in use (a NULL Stop counts as in use).
void TfrmSelectGLJXS::btnQueryClick()
{
    // The condition is appended behind an existing where, so each part has to begin with a space
    // and "and".
    QString condition = QStringLiteral(" and 1=1 ");
    // The text may stand anywhere in the code: 12 finds A123 as well as 120. An empty box adds no
    // condition.
    if (const QString code = edtCode->text().trimmed(); !code.isEmpty())
        condition += QStringLiteral(" and a.customerID like ") + quotedSql(QLatin1Char('%') + code + QLatin1Char('%'));
    if (const QString name = edtName->text().trimmed(); !name.isEmpty())
        condition +=
            QStringLiteral(" and a.customerName like ") + quotedSql(QLatin1Char('%') + name + QLatin1Char('%'));
    kv::DataSet answer;
    // Each participant as itself (an agent shop's row names its dealer in CustomerID).
    OpenServerQuery(QStringLiteral("select a.CustomerID, a.CustomerName, a.QDDM, a.LBDM, a.QYDM, a.SXDM, a.DefCK, "
                                   "a.DefStock  FROM OrderClassGLJXS b inner join CustomerList a on "
                                   "a.customerID=b.CustID where IsNull(a.Stop,'1')<>'0'  and b.lbdm=(select "
                                   "isnull(orderGMDefTypeCode, '') as lbdm from orderGMDefBillType) ")
                        + condition,
                    QString(), answer);
    // Twelve text columns, the tick first. SXDM, DefCK and DefStock have no grid column but are
    // needed by the caller, which copies them into the order.
    std::vector<kv::ColumnInfo> columns;
    for (const char* name : {"sel", "CustomerID", "CustomerName", "QDDM", "QDMC", "QYDM", "QYMC", "LBDM", "LBMC",
                             "SXDM", "DefCK", "DefStock"}) {
        kv::ColumnInfo c;
        c.name = QString::fromLatin1(name);
        c.size = 50;
        columns.push_back(c);
    }
    kv::RecordSet rows(columns);
    for (answer.first(); !answer.eof(); answer.next()) {
        const int to = rows.appendRow();
        const auto text = [&answer](const char* field) { return answer.fieldByName(field).asString().trimmed(); };
        // Each row starts unticked, so a new query drops earlier ticks.
        rows.setText(to, 0, QStringLiteral("0"));
        // The order must match the names in columns without the leading sel, because the values
        // are stored by position.
        const QString values[] = {text("CustomerID"), text("CustomerName"),
                                  text("QDDM"),       nameOf(*Route, "QDDM", text("QDDM"), "QDMC"),
                                  text("QYDM"),       nameOf(*Area, "QYDM", text("QYDM"), "QYMC"),
                                  text("LBDM"),       nameOf(*StorageClass, "LBDM", text("LBDM"), "LBMC"),
                                  text("SXDM"),       text("DefCK"),
                                  text("DefStock")};
        // Shifted by one past the tick: values[2], the channel code, goes to column 3, QDDM.
        for (int c = 0; c < int(std::size(values)); ++c)
            rows.setText(to, c + 1, values[c]);
    }
    // btnOKClick may have left its filter on; with all new rows at 0 the filter sel='1' would hide
    // the whole list.
    Temp->setFiltered(false);
    Temp->open(std::move(rows));
    Temp->first();
}

void TfrmSelectGLJXS::toggle()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    Temp->edit();
    // Anything other than 1 becomes 1, and 1 becomes 0.
    Temp->fieldByName(u"sel").setString(Temp->fieldByName(u"sel").asString() == u"1" ? QStringLiteral("0")
                                                                                     : QStringLiteral("1"));
    Temp->post();
}

void TfrmSelectGLJXS::btnOKClick()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    // A row still in edit is posted first, so that its tick counts in the filter.
    Temp->checkBrowseMode();
    Temp->setFilter(QStringLiteral("sel='1'"));
    Temp->setFiltered(true);
    // The filter is on, so this counts the ticked rows: one closes the dialog, two lead to the
    // warning.
    if (Temp->recordCount() == 1) {
        // The caller reads Temp's current record, so it is placed on the ticked row before the
        // dialog ends.
        Temp->first();
        setModalResult(kv::mrOk);
        return;
    }
    // The list keeps the ticked rows until the next query.
    kv::messageDlg(QStringLiteral("选择非法，当前只能允许选择一条记录!"), kv::MessageKind::Warning);
}
